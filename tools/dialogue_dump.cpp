// Drives one dialogue screen of a fresh game through all its turns, headless,
// and prints one JSON object per turn.
//   dialogue_dump Form2|Form8|Form10..Form21   (Form02, Form08 as well)
// Each object: form, step, button clicked, whether the click reached it, the
// speaker's five lines, the whole T1, the visible picture boxes, every
// button's visible/enabled state and place, the form's outer width and ScriptStep.
//   dialogue_dump --list
// prints every dialogue screen of the game, one a line: its form, and for a
// department the button of the department list that sells it.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "screens.h"
#include "app/app.h"
#include "dialogue/engine.h"
#include "hospital/consultation.h"
#include "game/game.h"
#include "hospital/reception.h"
#include "json.h"

namespace {

struct NoInput : app::InputBoxProvider {
  std::string ask(app::App&, const std::string&, const std::string&) override { return {}; }
};

struct Dialogue {
  std::string_view form;
  const char* button;  // on the department list, or none
};
constexpr Dialogue kDialogues[] = {
    {hospital::Form2::kName, nullptr},
#define HOSPITAL_CONSULTATION(N, BUTTON, PRICE) {hospital::Form##N::kName, BUTTON},
    HOSPITAL_CONSULTATIONS(HOSPITAL_CONSULTATION)
#undef HOSPITAL_CONSULTATION
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: dialogue_dump Form2|Form8|Form10..Form21 | --list\n";
    return 2;
  }
  if (std::string_view(argv[1]) == "--list") {
    for (const Dialogue& d : kDialogues)
      std::cout << d.form << (d.button ? std::string(" ") + d.button : "") << "\n";
    return 0;
  }
  // Form02 and Form2 name the same screen.
  std::string name = argv[1];
  while (name.size() > 5 && name.compare(0, 5, "Form0") == 0) name.erase(4, 1);
  bool known = false;
  for (const Dialogue& d : kDialogues) known |= d.form == name;
  if (!known) {
    std::cerr << "unknown dialogue screen " << name << "\n";
    return 2;
  }
  app::VirtualClock clock;
  app::MixedRandom random;
  NoInput input;
  game::Game game(clock, random, nullptr, input);
  screens::RegisterForms(game);
  screens::StartUp(game);

  dialogue::DialogueEngine* engine = nullptr;
  if (name == "Form2") {
    game.click("Form1", "Label2");
    engine = &game.form<hospital::Form2>().engine();
  } else if (name == "Form8") {
    game.click("Form1", "Label2");
    auto& f = game.form("Form8");
    game.switch_to(game.form("Form2"), f);
    game.click("Form8", "C3");
    engine = &static_cast<hospital::Consultation&>(f).engine();
  } else {
    auto& f = static_cast<hospital::Consultation&>(game.form(name));
    f.show();
    game.click(name, "C3");
    engine = &f.engine();
  }
  app::Form& f = game.form(name);
  const auto turns = engine->script().size();
  for (std::size_t step = 0; step < turns; ++step) {
    const char* button = step % 2 == 0 ? "C1" : "C2";
    const bool reached = game.click(name, button);
    game.advance(1);
    const auto& block = step % 2 == 0 ? engine->patient_lines() : engine->other_lines();
    std::string pics = "[";
    for (const auto& c : f.controls())
      if (c->kind() == app::Kind::PictureBox && c->visible())
        pics += (pics.size() > 1 ? "," : "") + Json(c->name());
    pics += "]";
    // Every button: whether it is visible and enabled, and its place.
    std::string buttons = "{";
    for (const auto& c : f.controls())
      if (c->kind() == app::Kind::Button)
        buttons += (buttons.size() > 1 ? "," : "") + Json(c->name()) + ":{\"visible\":" +
                   (c->visible() ? "true" : "false") + ",\"enabled\":" +
                   (c->enabled() ? "true" : "false") + ",\"left\":" + std::to_string(c->left()) +
                   ",\"top\":" + std::to_string(c->top()) + "}";
    buttons += "}";
    std::cout << "{\"form\":" << Json(name) << ",\"step\":" << step << ",\"button\":"
              << Json(button) << ",\"clicked\":" << (reached ? "true" : "false")
              << ",\"lines\":[";
    for (int i = 0; i < 5; ++i)
      std::cout << (i ? "," : "") << Json(block.lines[static_cast<std::size_t>(i)]);
    std::cout << "],\"T1\":" << Json(f["T1"].text()) << ",\"pictures\":" << pics << ",\"buttons\":" << buttons
              << ",\"width\":" << f.width() << ",\"ScriptStep\":" << engine->ScriptStep << "}\n";
  }
  return 0;
}
