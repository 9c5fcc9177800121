/*
 * Runs the menu, Form4, where the money lives as the caption of Label1 and Money is a whole-yen
 * copy refreshed from it. Each arrival sees only Command5. Clicking it opens the gate: the choices
 * and the money appear, any pending job pay is added to the caption, Money is refreshed and the
 * pending pay is cleared. Every way out closes the gate first. The job and the two games go
 * through send_to, which passes them the fresh Money, while the consultation list reads Money as
 * it stands.
 */
#include "hospital/menu.h"

#include "app/convert.h"
#include "app/decimal.h"
#include "hospital/department_list.h"

namespace hospital {
namespace {
using app::Align;
using app::ControlDesc;
using app::Font;
using app::Kind;
using app::Rgb;

constexpr Font kMincho{"ＭＳ 明朝", 11.25};
constexpr Font kPMincho{"ＭＳ Ｐ明朝", 11.25};

constexpr ControlDesc kControls[] = {
    {.kind = Kind::Button, .name = "Command5", .left = 360, .top = 120, .width = 2775,
     .height = 615, .text = "所持金確認"},
    {.kind = Kind::Label, .name = "Label3", .left = 1200, .top = 120, .width = 1215, .height = 255,
     .text = "所持金", .back = Rgb{192, 255, 255}, .align = Align::Center, .visible = false},
    {.kind = Kind::Label, .name = "Label1", .left = 1200, .top = 480, .width = 975, .height = 255,
     .text = "0", .back = Rgb{255, 255, 192}, .visible = false},
    {.kind = Kind::Label, .name = "Label2", .left = 2160, .top = 480, .width = 255, .height = 255,
     .text = "円", .back = Rgb{255, 255, 192}, .align = Align::Center, .visible = false},
    {.kind = Kind::Label, .name = "Label4", .left = 360, .top = 960, .width = 2775, .height = 495,
     .text = "診 察 を う け る", .back = Rgb{192, 192, 255}, .font = kMincho, .border = true,
     .align = Align::Center, .visible = false},
    {.kind = Kind::Label, .name = "Label5", .left = 360, .top = 1680, .width = 2775, .height = 495,
     .text = "アルバイトをする", .back = Rgb{192, 255, 192}, .font = kMincho, .border = true,
     .align = Align::Center, .visible = false},
    {.kind = Kind::Label, .name = "Label6", .left = 360, .top = 2400, .width = 2775, .height = 495,
     .text = "ギャンブル  （ 競人レース ）", .back = Rgb{255, 255, 192}, .font = kPMincho,
     .border = true, .align = Align::Center, .visible = false},
    {.kind = Kind::Label, .name = "Label7", .left = 360, .top = 3120, .width = 2775, .height = 495,
     .text = "ギャンブル（美少女プロレス）", .back = Rgb{255, 192, 192}, .font = kPMincho,
     .border = true, .align = Align::Center, .visible = false},
    {.kind = Kind::Label, .name = "Label8", .left = 360, .top = 3840, .width = 2775, .height = 495,
     .text = "終　　　了", .back = Rgb{255, 192, 255}, .font = Font{"ＭＳ Ｐ明朝", 14.25},
     .border = true, .align = Align::Center, .visible = false},
};

constexpr app::FormDesc kDesc{
    .name = "Form4",
    .caption = "メニュー",
    .client_width = 3510,
    .client_height = 4485,
    .back = Rgb{64, 64, 64},
    .icon = game::kAppIcon,
    .close_box = true,
    .controls = kControls,
};

// The variant sum of the gate: an empty pay leaves the caption as it is; a
// number is added to the caption read as a number, in exact decimal (the
// caption is a money text, the pay whole yen).  Where a fraction of a yen
// would make the sum too long for the money label, the caption counts as its
// whole yen, as a game's entry counts it.
std::string AddPay(const std::string& caption, const app::Variant& pay) {
  // An empty pay leaves the caption untouched, so opening the gate with nothing pending changes
  // nothing.
  if (pay.is_empty()) return caption;
  const auto paid = app::Decimal::Shown(pay.number());
  // The exact sum is used only when both the caption and the pay parse as decimals and the result
  // fits the money label. For example, caption "1500" with pay 300 gives "1800".
  if (const auto held = app::Decimal::Parse(caption); held && paid) {
    if (const app::Decimal sum = *held + *paid; game::MoneyFits(sum)) return sum.text();
  }
  // This is the fallback when parsing fails or the exact sum is too long. The caption is cut to
  // whole yen, the pay is added as a double and the result is formatted as money text.
  return app::MoneyText(static_cast<double>(app::ToWholeYen(caption)) + pay.number());
}
}  // namespace

Form4::Form4(app::App& app) : Menu(app, kDesc) {
  on_click("Command5", [this] { Command5_Click(); });
  on_click("Label4", [this] { Label4_Click(); });
  on_click("Label5", [this] { Label5_Click(); });
  on_click("Label6", [this] { Label6_Click(); });
  on_click("Label7", [this] { Label7_Click(); });
  on_click("Label8", [this] { Label8_Click(); });
}

// Hides every choice and the money, and shows only Command5, so the next arrival must open the
// gate again before any choice can be clicked.
void Form4::close_gate() {
  auto& f = *this;
  for (const char* l : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"})
    f[l].set_visible(false);
  f["Command5"].set_visible(true);
  f["Label8"].set_visible(false);
}

void Form4::set_money_text(const std::string& money_text) {
  (*this)["Label1"].set_caption(money_text);
}

// Money is always rebuilt from the label text, so the label, not Money, holds the amount across
// screens.
void Form4::refresh_money() { M().Money = app::ToWholeYen((*this)["Label1"].caption()); }

void Form4::Command5_Click() {
  auto& f = *this;
  f["Command5"].set_visible(false);
  for (const char* l : {"Label4", "Label5", "Label6", "Label7", "Label8", "Label1", "Label2", "Label3"})
    f[l].set_visible(true);
  // The pay is folded into the caption before refresh_money, so Money includes it. PendingPay is
  // zeroed afterwards so the same pay is not added on the next opening.
  f["Label1"].set_caption(AddPay(f["Label1"].caption(), M().PendingPay));
  refresh_money();
  M().PendingPay = 0;
}

void Form4::Label4_Click() {
  // Money is not refreshed here. Form9 compares prices against the value set when the gate was
  // last opened.
  close_gate();
  app().switch_to(*this, other<Form9>());
}

void Form4::send_to(game::MoneyScreen& to) {
  // The order is: close the gate, switch screens, drop the pending pay, rebuild Money from the
  // label, then start the target with that Money.
  close_gate();
  app().switch_to(*this, to);
  M().PendingPay = 0;
  refresh_money();
  to.enter(M().Money);
}

// The first touch of each screen, here, creates it and runs its load.
void Form4::Label5_Click() { send_to(game().roads.job(app())); }
void Form4::Label6_Click() { send_to(game().roads.race(app())); }
void Form4::Label7_Click() { send_to(game().roads.wrestling(app())); }

// The end label quits the whole program rather than returning to the title.
void Form4::Label8_Click() { app().end_program(); }

}  // namespace hospital
