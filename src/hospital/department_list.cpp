/*
 * Builds the department list screen, Form9, from a fixed control table and one row per
 * consultation, taken from HOSPITAL_CONSULTATIONS so each row's button, price and target screen
 * stay together. A compile-time check ties each department button's caption price to its row.
 * Clicking a department button runs Buy, which checks Money against the price and then either
 * shows a message or opens that consultation and writes the reduced money on the menu. 戻る hands
 * control back to the menu and restores the prompt.
 */
#include "hospital/department_list.h"

#include "app/convert.h"
#include "hospital/consultation.h"

namespace hospital {
namespace {
using app::Align;
using app::ControlDesc;
using app::Font;
using app::Kind;
using app::Rgb;

constexpr const char* kPrompt = "選択して下さい。（番号順に受けるのが効果的です。）";
constexpr Rgb kOrange{255, 224, 192};

// Thirteen rows in list order. The Form8 row has a null button and price 0, so the constructor
// binds no click to it and the check below skips it.
constexpr Department kDepartments[] = {
#define HOSPITAL_CONSULTATION(N, BUTTON, PRICE) {BUTTON, PRICE, Form##N::kName},
    HOSPITAL_CONSULTATIONS(HOSPITAL_CONSULTATION)
#undef HOSPITAL_CONSULTATION
};

constexpr ControlDesc Number(const char* name, const char* text, int left, int top,
                             Align align = Align::Center) {
  // Numbered badges share one size and colour. Only Label12 and Label13 pass Align::Left.
  return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = 255,
          .height = 375, .text = text, .back = kOrange, .border = true, .align = align};
}
constexpr ControlDesc Button(const char* name, const char* text, int left, int top) {
  return {.kind = Kind::Button, .name = name, .left = left, .top = top, .width = 2415,
          .height = 375, .text = text};
}

constexpr ControlDesc kControls[] = {
    {.kind = Kind::Label, .name = "Label1", .left = 240, .top = 120, .width = 5655, .height = 375,
     .text = "　笹　凪　英　語　総　合　病　院　診　療　科", .back = Rgb{255, 255, 192},
     .fore = Rgb{255, 0, 0}, .font = Font{"ＭＳ Ｐゴシック", 14.25}, .border = true},
    Button("C1", "第２文型科   (¥900)", 480, 1200),
    Button("C2", "第１文型科   (¥900)", 480, 1800),
    Button("C3", "第３文型科   (¥900)", 480, 2400),
    Button("C4", "冠詞科      (¥1,100)", 480, 3000),
    Button("C5", "完了時制科 (¥1,200)", 480, 3600),
    Button("C6", "助動詞科    (¥1,200)", 480, 4200),
    Button("C7", "動名詞科       (¥1,200)", 3480, 1200),
    Button("C8", "形容詞句科    (¥1,200)", 3480, 1800),
    Button("C9", "関係代名詞科 (¥1,500)", 3480, 2400),
    Button("C10", "関係副詞科    (¥1,500)", 3480, 3000),
    Button("C11", "名詞節科       (¥1,600)", 3480, 3600),
    Button("C12", "副詞節科       (¥1,600)", 3480, 4200),
    {.kind = Kind::TextBox, .name = "T1", .left = 240, .top = 600, .width = 5655, .height = 375,
     .border = true},
    {.kind = Kind::Button, .name = "Command1", .left = 2400, .top = 4800, .width = 1455,
     .height = 375, .text = "戻る"},
    Number("Label2", "１", 240, 1200),
    Number("Label3", "２", 240, 1800),
    Number("Label4", "３", 240, 2400),
    Number("Label5", "４", 240, 3000),
    Number("Label6", "５", 240, 3600),
    Number("Label7", "６", 240, 4200),
    Number("Label8", "７", 3240, 1200),
    Number("Label9", "８", 3240, 1800),
    Number("Label10", "９", 3240, 2400),
    Number("Label11", "10", 3240, 3000),
    Number("Label12", "11", 3240, 3600, Align::Left),
    Number("Label13", "12", 3240, 4200, Align::Left),
};

// The price a button's caption shows: the digits after the yen sign.
constexpr int CaptionPrice(std::string_view caption) {
  // A caption with no yen sign gives -1. No row's price is negative, so such a caption can never
  // match a row.
  const auto at = caption.find("¥");
  if (at == std::string_view::npos) return -1;
  int price = 0;
  // Skips every byte of the yen sign, then reads digits, skips commas and stops at anything else.
  // For example, "冠詞科      (¥1,100)" reads 1, 1, 0 and 0, then stops at ')', giving 1100.
  for (char c : caption.substr(at + std::string_view("¥").size())) {
    if (c >= '0' && c <= '9') price = price * 10 + (c - '0');
    else if (c != ',') break;
  }
  return price;
}

// Every button of the list but 戻る sells exactly one consultation, at the
// price on its caption, and every department is sold by a button there.
constexpr bool EveryButtonSellsOneDepartment() {
  // Command1 is the only button that sells nothing. Every other button must match exactly one row,
  // by both name and caption price: C4, with ¥1,100, matches only the row for 13. A duplicated row
  // or a changed caption price makes the count differ from 1.
  for (const ControlDesc& c : kControls) {
    if (c.kind != Kind::Button || c.name == "Command1") continue;
    int rows = 0;
    for (const Department& d : kDepartments)
      if (d.button && c.name == d.button && d.price == CaptionPrice(c.text)) ++rows;
    if (rows != 1) return false;
  }
  // This is the converse check: a row that names a button not present in kControls fails.
  for (const Department& d : kDepartments) {
    bool laid_out = false;
    for (const ControlDesc& c : kControls) laid_out |= d.button && c.name == d.button;
    if (d.button && !laid_out) return false;
  }
  return true;
}
// Any mismatch between the captions and HOSPITAL_CONSULTATIONS stops the build instead of selling
// at a wrong price.
static_assert(EveryButtonSellsOneDepartment(),
              "the department buttons and the list of consultation screens disagree");

constexpr app::FormDesc kDesc{
    .name = "Form9",
    .caption = "診療科一覧",
    .client_width = 6255,
    .client_height = 5325,
    .back = Rgb{224, 224, 224},
    .icon = game::kAppIcon,
    .close_box = true,
    .controls = kControls,
};
}  // namespace

// d refers to an element of the static kDepartments array, so the captured reference stays valid
// for as long as the handler can run.
Form9::Form9(app::App& app) : GameForm(app, kDesc) {
  for (const Department& d : kDepartments)
    if (d.button) on_click(d.button, [this, &d] { Buy(d); });
  on_click("Command1", [this] { Command1_Click(); });
}

void Form9::Form_Load() { (*this)["T1"].set_text(kPrompt); }

void Form9::Buy(const Department& d) {
  // The comparison is strict, so Money equal to the price is enough to buy. For example, Money 800
  // against ¥900 only shows the message and stays on this screen.
  if (M().Money < d.price) {
    (*this)["T1"].set_text("お金が足りません。");
    return;
  }
  // Money itself is left unchanged here. Only the menu's label gets Money minus the price; for
  // example, Money 1000 buying C1 writes "100". The menu reads Money back from that label when its
  // gate is next opened.
  app().switch_to(*this, app().form(d.screen));
  menu().set_money_text(app::CStr(M().Money - d.price));
}

void Form9::Command1_Click() {
  // The prompt is reset so that a "お金が足りません。" left by Buy does not greet the next visit.
  menu().come_back(*this);
  (*this)["T1"].set_text(kPrompt);
}

}  // namespace hospital
