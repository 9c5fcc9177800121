/*
 * Runs the title screen, Form1, whose three labels act as buttons: the first visit goes to the
 * reception and starts its music, the return visit goes to the menu, and the end label quits. On
 * load, the program's folder is made current so that tunes opened by bare file name are found.
 */
#include "hospital/title.h"

#include <unistd.h>

#include "hospital/menu.h"
#include "hospital/reception.h"

namespace hospital {
namespace {
using app::Align;
using app::ControlDesc;
using app::Font;
using app::Kind;
using app::Rgb;

constexpr Font kMincho11{"ＭＳ Ｐ明朝", 11.25};

constexpr ControlDesc kControls[] = {
    {.kind = Kind::Label, .name = "Label1", .left = 120, .top = 120, .width = 5655, .height = 495,
     .text = "笹  凪  英  語  総  合  病  院", .back = Rgb{255, 255, 192}, .fore = Rgb{255, 0, 0},
     .font = Font{"ＭＳ Ｐゴシック", 20.25}, .border = true, .align = Align::Center},
    {.kind = Kind::PictureBox, .name = "Picture1", .left = 240, .top = 720, .width = 3135,
     .height = 2295, .border = true, .picture = "hospital"},
    {.kind = Kind::Label, .name = "Label2", .left = 3600, .top = 960, .width = 2175, .height = 375,
     .text = "初  診  受  付", .back = Rgb{192, 255, 192}, .font = kMincho11, .border = true,
     .align = Align::Center},
    {.kind = Kind::Label, .name = "Label3", .left = 3600, .top = 1680, .width = 2175, .height = 375,
     .text = "再  診  受  付", .back = Rgb{192, 255, 255}, .font = kMincho11, .border = true,
     .align = Align::Center},
    {.kind = Kind::Label, .name = "Label4", .left = 3600, .top = 2400, .width = 2175, .height = 375,
     .text = "終       了", .back = Rgb{192, 192, 255}, .font = kMincho11, .border = true,
     .align = Align::Center},
};

constexpr app::FormDesc kDesc{
    .name = "Form1",
    .caption = "アドベンチャー的シミュレーション風エデュケーションゲーム",
    .client_width = 6000,
    .client_height = 3150,
    .back = game::kPink,
    .icon = "title_icon",
    .close_box = true,
    .controls = kControls,
};
}  // namespace

std::string Form1::program_dir;

Form1::Form1(app::App& app) : GameForm(app, kDesc) {
  on_click("Label2", [this] { Label2_Click(); });
  on_click("Label3", [this] { Label3_Click(); });
  on_click("Label4", [this] { Label4_Click(); });
}

void Form1::Form_Load() {
  // Tunes open by bare file name from the program's folder.  Linux has no
  // drive to select; a folder that cannot be entered leaves the game silent.
  if (!program_dir.empty() && ::chdir(program_dir.c_str()) != 0) program_dir.clear();
}

void Form1::Label2_Click() {
  // The title is hidden first, then the reception is shown, and only then does its music start.
  hide();
  other<Form2>().show();
  other<Form2>().start_music();
}

void Form1::Label3_Click() {
  // Goes straight to the menu, which greets the player with its money check gate.
  hide();
  other<Form4>().show();
}

void Form1::Label4_Click() { app().end_program(); }

}  // namespace hospital
