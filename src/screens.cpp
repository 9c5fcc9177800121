/*
 * Tells the app how to build every screen and connects the game's named roads to the classes they
 * lead to. Add stores a factory under each class's kName, so a screen is built only when the app
 * asks for it by name.
 */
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
// F must provide a static kName and a constructor that takes App&. Each call stores a lambda that
// builds a fresh F on demand.
template <class F>
void Add(app::App& app) {
  app.register_form(F::kName, [](app::App& a) { return std::make_unique<F>(a); });
}
}  // namespace

void RegisterForms(game::Game& game) {
  using namespace hospital;
  Add<Form1>(game);
  Add<Form2>(game);
  Add<Form4>(game);
  Add<job::Form5>(game);
  Add<gambling::Form6>(game);
  Add<gambling::Form7>(game);
  Add<Form9>(game);
// HOSPITAL_CONSULTATIONS calls this macro once per consultation with its number, which pastes into
// FormN. The macro is undefined straight after so that it does not leak beyond this use.
#define HOSPITAL_CONSULTATION(N, ...) Add<Form##N>(game);
  HOSPITAL_CONSULTATIONS(HOSPITAL_CONSULTATION)
#undef HOSPITAL_CONSULTATION
  game.roads = {
      .menu = game::Road<game::Menu>::To<Form4>(),
      .job = game::Road<game::MoneyScreen>::To<job::Form5>(),
      .race = game::Road<game::MoneyScreen>::To<gambling::Form6>(),
      .wrestling = game::Road<game::MoneyScreen>::To<gambling::Form7>(),
  };
}

}  // namespace screens
