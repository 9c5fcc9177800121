/*
 * Runs the reception, Form2, where a DialogueEngine over kReception, starting at step 0, handles
 * the talk buttons while a MusicLoop driven by Timer1 and Timer2 plays the tune. The script's last
 * turn hides the talk buttons, shows C4 and sets the step to -1. C4 leads on to the free sample,
 * Form8, and C5 returns to the title. Both stop the music and restore the buttons, the welcome
 * text and step 0, so the next visit starts the talk over.
 */
#include "hospital/reception.h"

#include "hospital/consultation.h"
#include "hospital/scripts/scripts.h"
#include "hospital/title.h"

namespace hospital {
namespace {
using app::ControlDesc;
using app::Kind;

constexpr const char* kWelcome = "いらっしゃい。";

// The starting state matches reset_buttons: C2 is disabled and C4 is hidden until the script
// reveals it.
constexpr ControlDesc kControls[] = {
    {.kind = Kind::PictureBox, .name = "Picture1", .left = 240, .top = 120, .width = 3135,
     .height = 2295, .border = true, .picture = "nurse"},
    {.kind = Kind::Button, .name = "C1", .left = 3720, .top = 840, .width = 1455, .height = 375,
     .text = "話　　す"},
    {.kind = Kind::Button, .name = "C2", .left = 3720, .top = 1320, .width = 1455, .height = 375,
     .text = "相手が話す", .enabled = false},
    {.kind = Kind::Button, .name = "C4", .left = 3720, .top = 1920, .width = 1455, .height = 375,
     .text = "診察室に行く", .visible = false},
    {.kind = Kind::Button, .name = "C5", .left = 5520, .top = 1920, .width = 1455, .height = 375,
     .text = "終了（戻る）"},
    {.kind = Kind::TextBox, .name = "T1", .left = 240, .top = 2520, .width = 6735, .height = 1935,
     .border = true, .multiline = true},
    {.kind = Kind::Media, .name = "MMControl1", .visible = false},
    {.kind = Kind::Timer, .name = "Timer1", .enabled = false, .interval = 1},
    {.kind = Kind::Timer, .name = "Timer2", .enabled = false, .interval = 47900},
};

constexpr app::FormDesc kDesc{
    .name = "Form2",
    .caption = "初診受付",
    .client_width = 7170,
    .client_height = 4635,
    .back = game::kPink,
    .icon = game::kAppIcon,
    .close_box = false,
    .controls = kControls,
};
}  // namespace

Form2::Form2(app::App& app)
    : GameForm(app, kDesc),
      engine_(*this, scripts::kReception, 0),
      music_(*this, "Timer1", "Timer2", "anotherday7.mid") {
  on_click("C1", [this] { C1_Click(); });
  on_click("C2", [this] { C2_Click(); });
  on_click("C4", [this] { C4_Click(); });
  on_click("C5", [this] { C5_Click(); });
  on_timer("Timer1", [this] { Timer1_Timer(); });
  on_timer("Timer2", [this] { Timer2_Timer(); });
}

void Form2::Form_Load() { (*this)["T1"].set_text(kWelcome); }

void Form2::reset_buttons() {
  auto& self = *this;
  self["C1"].set_visible(true);
  self["C2"].set_visible(true);
  self["C4"].set_visible(false);
  self["C1"].set_enabled(true);
  self["C2"].set_enabled(false);
}

// The music is stopped before leaving. The text and the step are reset after the switch so the
// screen is fresh when it is next shown.
void Form2::C4_Click() {
  music_.stop();
  reset_buttons();
  app().switch_to(*this, other<Form8>());
  (*this)["T1"].set_text(kWelcome);
  engine_.ScriptStep = 0;
}

void Form2::C5_Click() {
  music_.stop();
  app().switch_to(*this, other<Form1>());
  (*this)["T1"].set_text(kWelcome);
  reset_buttons();
  engine_.ScriptStep = 0;
}

}  // namespace hospital
