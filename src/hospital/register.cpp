/*
 * Registers each screen's factory with the App under its kName, so every screen is made on demand
 * by name.
 */
#include <memory>

#include "gambling/race.h"
#include "gambling/wrestling.h"
#include "hospital/consultation.h"
#include "hospital/department_list.h"
#include "hospital/menu.h"
#include "hospital/reception.h"
#include "hospital/title.h"
#include "job/job_screen.h"

namespace hospital {
namespace {
template <class F>
void Add(app::App& app) {
  // Each call of the factory makes a new F owned by a unique_ptr.
  app.register_form(F::kName, [](app::App& a) { return std::make_unique<F>(a); });
}
}  // namespace

void RegisterForms(app::App& app) {
  Add<Form1>(app);
  Add<Form2>(app);
  Add<Form4>(app);
  Add<job::Form5>(app);
  Add<gambling::Form6>(app);
  Add<gambling::Form7>(app);
  Add<Form8>(app);
  Add<Form9>(app);
  Add<Form10>(app);
  Add<Form11>(app);
  Add<Form12>(app);
  Add<Form13>(app);
  Add<Form14>(app);
  Add<Form15>(app);
  Add<Form16>(app);
  Add<Form17>(app);
  Add<Form18>(app);
  Add<Form19>(app);
  Add<Form20>(app);
  Add<Form21>(app);
}

}  // namespace hospital
