#include "gambling/race.h"

#include "app/convert.h"
#include "hospital/menu.h"

namespace gambling {
namespace {
using app::ControlDesc;
using app::Kind;

constexpr ControlDesc kControls[] = {
    {.kind = Kind::TextBox, .name = "T1", .left = 720, .top = 3600, .width = 7095, .height = 375,
     .border = true},
    {.kind = Kind::Label, .name = "Label20", .left = 5760, .top = 4080, .width = 1215,
     .height = 255, .text = "0"},
    {.kind = Kind::Button, .name = "Command3", .left = 7200, .top = 4080, .width = 1455,
     .height = 375, .text = "メニューに戻る"},
};

constexpr app::FormDesc kDesc{
    .name = "Form6",
    .caption = "ギャンブル（競人レース）",
    .client_width = 8895,
    .client_height = 4620,
    .back = hospital::kPink,
    .icon = hospital::kAppIcon,
    .close_box = false,
    .controls = kControls,
};
}  // namespace

Form6::Form6(app::App& app) : GameForm(app, kDesc) {
  on_click("Command3", [this] { Command3_Click(); });
}

void Form6::Form_Load() {
  (*this)["Label20"].set_caption(app::CStr(M().Money));
  (*this)["T1"].set_text("出走人を選んで下さい。（クリック）");
}

void Form6::Command3_Click() {
  M().ReturnMoney = (*this)["Label20"].caption();
  other<hospital::Form4>()["Label1"].set_caption(M().ReturnMoney.text());
  app().switch_to(*this, other<hospital::Form4>());
}

}  // namespace gambling
