#include "screens.h"

#include <memory>

#include "gambling/race.h"
#include "gambling/wrestling.h"
#include "hospital/consultation.h"
#include "hospital/department_list.h"
#include "hospital/menu.h"
#include "hospital/reception.h"
#include "hospital/title.h"
#include "job/job_screen.h"

namespace screens {
namespace {
template <class F>
void Add(app::App& app) {
  app.register_form(F::kName, [](app::App& a) { return std::make_unique<F>(a); });
}
}  // namespace

void RegisterForms(app::App& app) {
  using namespace hospital;
  Add<Form1>(app);
  Add<Form2>(app);
  Add<Form4>(app);
  Add<job::Form5>(app);
  Add<gambling::Form6>(app);
  Add<gambling::Form7>(app);
  Add<Form9>(app);
#define HOSPITAL_CONSULTATION(N) Add<Form##N>(app);
  HOSPITAL_CONSULTATIONS(HOSPITAL_CONSULTATION)
#undef HOSPITAL_CONSULTATION
}

}  // namespace screens
