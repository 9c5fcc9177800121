#include "gambling/wrestling.h"

#include "app/convert.h"
#include "hospital/menu.h"

namespace gambling {
namespace {
using app::ControlDesc;
using app::Kind;

constexpr ControlDesc kControls[] = {
    {.kind = Kind::TextBox, .name = "T1", .left = 240, .top = 3240, .width = 6855, .height = 375,
     .border = true},
    {.kind = Kind::Label, .name = "Label7", .left = 2520, .top = 3720, .width = 1215,
     .height = 255, .text = "0"},
    {.kind = Kind::Button, .name = "C6", .left = 5400, .top = 3720, .width = 1455, .height = 375,
     .text = "メニューに戻る"},
    {.kind = Kind::Media, .name = "MMControl1", .visible = false},
    {.kind = Kind::Timer, .name = "Timer14", .enabled = false, .interval = 1},
    {.kind = Kind::Timer, .name = "Timer15", .enabled = false, .interval = 52540},
};

constexpr app::FormDesc kDesc{
    .name = "Form7",
    .caption = "ギャンブル（美少女プロレス）",
    .client_width = 7335,
    .client_height = 4305,
    .back = hospital::kPink,
    .icon = hospital::kAppIcon,
    .close_box = false,
    .controls = kControls,
};
}  // namespace

Form7::Form7(app::App& app)
    : GameForm(app, kDesc), music_(*this, "Timer14", "Timer15", "fight.mid") {
  on_click("C6", [this] { C6_Click(); });
  on_timer("Timer14", [this] { music_.start_tick(); });
  on_timer("Timer15", [this] { music_.restart_tick(); });
}

void Form7::Form_Load() {
  (*this)["Label7"].set_caption(app::CStr(M().Money));
  (*this)["T1"].set_text("少女を選択して下さい。勝てば掛け金の倍額があなたのものです。");
}

void Form7::C6_Click() {
  M().ReturnMoney = (*this)["Label7"].caption();
  other<hospital::Form4>()["Label1"].set_caption(M().ReturnMoney.text());
  app().switch_to(*this, other<hospital::Form4>());
  music_.stop();
}

}  // namespace gambling
