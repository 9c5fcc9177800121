#include "job/job_screen.h"

#include "hospital/menu.h"

namespace job {
namespace {
using app::ControlDesc;
using app::Kind;

constexpr ControlDesc kControls[] = {
    {.kind = Kind::TextBox, .name = "T1", .left = 240, .top = 2160, .width = 6735, .height = 2055,
     .border = true, .multiline = true},
    {.kind = Kind::Button, .name = "Command2", .left = 3720, .top = 1200, .width = 1455,
     .height = 375, .text = "バイト料請求"},
    {.kind = Kind::Button, .name = "Command3", .left = 3720, .top = 1680, .width = 1455,
     .height = 375, .text = "メニューに戻る", .visible = false},
    {.kind = Kind::Media, .name = "MMControl1", .visible = false},
    {.kind = Kind::Timer, .name = "Timer1", .enabled = false, .interval = 1},
    {.kind = Kind::Timer, .name = "Timer2", .enabled = false, .interval = 56700},
};

constexpr app::FormDesc kDesc{
    .name = "Form5",
    .caption = "アルバイト",
    .client_width = 7215,
    .client_height = 4380,
    .back = hospital::kPink,
    .icon = hospital::kAppIcon,
    .close_box = false,
    .controls = kControls,
};
}  // namespace

Form5::Form5(app::App& app) : GameForm(app, kDesc), music_(*this, "Timer1", "Timer2", "go01.mid") {
  on_click("Command2", [this] { Command2_Click(); });
  on_click("Command3", [this] { Command3_Click(); });
  on_timer("Timer1", [this] { music_.start_tick(); });
  on_timer("Timer2", [this] { music_.restart_tick(); });
}

void Form5::Form_Load() { (*this)["T1"].set_text("いらっしゃい。"); }

void Form5::Command2_Click() {
  M().PendingPay = static_cast<std::int64_t>(CorrectCount.number() * 100);
  (*this)["Command2"].set_visible(false);
  (*this)["Command3"].set_visible(true);
}

void Form5::Command3_Click() {
  music_.stop();
  app().switch_to(*this, other<hospital::Form4>());
  (*this)["Command3"].set_visible(false);
  (*this)["Command2"].set_visible(true);
  CorrectCount = app::Variant();
}

}  // namespace job
