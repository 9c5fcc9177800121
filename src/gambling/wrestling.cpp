/*
 * Builds the wrestling betting screen and runs one round on it. A bet button (C2 for Lucia, C3 for
 * Sophie) hands its own flag to the shared StakeInput; C1 starts the match by setting BattlePhase
 * to 10 and enabling Timer1; C4 settles; C5 or C6 reset the screen. The money lives only in
 * Label7's caption: StakeInput reads it when a bet is taken, C4 writes the settled text back, and
 * C6 passes it to the menu. BattlePhase and the two bet flags are the state the buttons share. C4
 * pays a Lucia bet at phase 90 and a Sophie bet at phase 100.
 */
#include "gambling/wrestling.h"

#include <array>
#include <string>

#include "app/convert.h"
#include "gambling/stake_input.h"

namespace gambling {
namespace {
using app::Align;
using app::ControlDesc;
using app::Font;
using app::Kind;
using app::Rgb;

// kWhite backs the stamina values and the money and stake labels, kPeach the stamina names, and
// kApron both portraits.
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kPeach{255, 224, 192};
constexpr Rgb kApron{0, 0, 153};
// The resting message of T1, written on load and again whenever C5 or C6 resets the round.
constexpr const char* kPrompt = "少女を選択して下さい。勝てば掛け金の倍額があなたのものです。";

// The 24 frames of the match: hidden boxes stacked on one stage rectangle.
constexpr ControlDesc Frame(std::string_view name, std::string_view picture) {
  // Every frame shares this one rectangle and starts hidden, so the stage shows whichever frames
  // are made visible, all in the same place.
  return {.kind = Kind::PictureBox, .name = name, .left = 2040, .top = 720, .width = 3135,
          .height = 2295, .border = true, .visible = false, .picture = picture};
}

constexpr ControlDesc Tick(std::string_view name, int interval) {
  // Every timer starts disabled and ticks only once code enables it: C1 enables Timer1, and the
  // last two are handed to the music player.
  return {.kind = Kind::Timer, .name = name, .enabled = false, .interval = interval};
}

// Label3 and Label5 hold each girl's stamina as text starting at 7, which C5 and C6 write back.
// Label7 is the money, and Label10 the stake that stands.
constexpr ControlDesc kControls[] = {
    {.kind = Kind::Label, .name = "Label1", .left = 600, .top = 120, .width = 5775, .height = 495,
     .text = "美　 少 　女 　プ 　ロ 　レ 　ス", .back = Rgb{255, 255, 192}, .fore = Rgb{255, 0, 0},
     .font = Font{"ＭＳ Ｐゴシック", 20.25}, .border = true, .align = Align::Center},
    // The portraits end in the ring's blue apron, which the boxes carry on
    // down to their frames.
    {.kind = Kind::PictureBox, .name = "Picture1", .left = 360, .top = 840, .width = 1455,
     .height = 1575, .back = kApron, .border = true, .picture = "wrestling_lucia"},
    {.kind = Kind::PictureBox, .name = "Picture2", .left = 5400, .top = 840, .width = 1455,
     .height = 1575, .back = kApron, .border = true, .picture = "wrestling_sophie"},
    Frame("P1", "wrestling_p01"),
    Frame("P2", "wrestling_p02"),
    Frame("P3", "wrestling_p03"),
    Frame("P4", "wrestling_p04"),
    Frame("P5", "wrestling_p05"),
    Frame("P6", "wrestling_p06"),
    Frame("P7", "wrestling_p07"),
    Frame("P8", "wrestling_p08"),
    Frame("P9", "wrestling_p09"),
    Frame("P10", "wrestling_p10"),
    Frame("P11", "wrestling_p11"),
    Frame("P12", "wrestling_p12"),
    Frame("P13", "wrestling_p13"),
    Frame("P14", "wrestling_p14"),
    Frame("P15", "wrestling_p15"),
    Frame("P16", "wrestling_p16"),
    Frame("P17", "wrestling_p17"),
    Frame("P18", "wrestling_p18"),
    Frame("P19", "wrestling_p19"),
    Frame("P20", "wrestling_p20"),
    Frame("P21", "wrestling_p21"),
    Frame("P22", "wrestling_p22"),
    Frame("P23", "wrestling_p23"),
    Frame("P24", "wrestling_p24"),
    {.kind = Kind::Button, .name = "C2", .left = 120, .top = 2400, .width = 1815, .height = 375,
     .text = "ルシア"},
    {.kind = Kind::Button, .name = "C3", .left = 5280, .top = 2400, .width = 1815, .height = 375,
     .text = "ソフィ"},
    {.kind = Kind::Label, .name = "Label2", .left = 120, .top = 2760, .width = 1455, .height = 255,
     .text = "ルシアの体力値", .back = kPeach, .border = true, .align = Align::Center,
     .visible = false},
    {.kind = Kind::Label, .name = "Label3", .left = 1560, .top = 2760, .width = 375, .height = 255,
     .text = "7", .back = kWhite, .border = true, .align = Align::Center, .visible = false},
    {.kind = Kind::Label, .name = "Label4", .left = 5280, .top = 2760, .width = 1455, .height = 255,
     .text = "ソフィの体力値", .back = kPeach, .border = true, .align = Align::Center,
     .visible = false},
    {.kind = Kind::Label, .name = "Label5", .left = 6720, .top = 2760, .width = 375, .height = 255,
     .text = "7", .back = kWhite, .border = true, .align = Align::Center, .visible = false},
    {.kind = Kind::Label, .name = "Label6", .left = 120, .top = 3120, .width = 1095, .height = 255,
     .text = "所持金", .back = Rgb{192, 192, 255}, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label7", .left = 120, .top = 3360, .width = 855, .height = 255,
     .back = kWhite},
    {.kind = Kind::Label, .name = "Label8", .left = 960, .top = 3360, .width = 255, .height = 255,
     .text = "円", .back = kWhite, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label9", .left = 1320, .top = 3120, .width = 1095, .height = 255,
     .text = "掛け金", .back = Rgb{192, 255, 192}, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label10", .left = 1320, .top = 3360, .width = 855, .height = 255,
     .back = kWhite},
    {.kind = Kind::Label, .name = "Label11", .left = 2160, .top = 3360, .width = 255, .height = 255,
     .text = "円", .back = kWhite, .align = Align::Center},
    {.kind = Kind::Button, .name = "C1", .left = 2640, .top = 3120, .width = 1095, .height = 495,
     .text = "バトル開始", .visible = false},
    {.kind = Kind::Button, .name = "C4", .left = 3840, .top = 3120, .width = 615, .height = 495,
     .text = "精算", .visible = false},
    {.kind = Kind::Button, .name = "C5", .left = 4560, .top = 3120, .width = 1095, .height = 495,
     .text = "次のバトル", .visible = false},
    {.kind = Kind::Button, .name = "C6", .left = 5760, .top = 3120, .width = 1335, .height = 495,
     .text = "メニューに戻る"},
    {.kind = Kind::TextBox, .name = "T1", .left = 600, .top = 3720, .width = 6135, .height = 495,
     .back = Rgb{255, 192, 192}, .border = true},
    Tick("Timer1", 300),
    Tick("Timer2", 100),
    Tick("Timer3", 100),
    Tick("Timer4", 100),
    Tick("Timer5", 100),
    Tick("Timer6", 100),
    Tick("Timer7", 100),
    Tick("Timer8", 100),
    Tick("Timer9", 100),
    Tick("Timer10", 100),
    Tick("Timer11", 100),
    Tick("Timer12", 100),
    Tick("Timer13", 100),
    Tick("Timer14", 1),
    Tick("Timer15", 52540),
    {.kind = Kind::Media, .name = "MMControl1", .visible = false},
};

constexpr app::FormDesc kDesc{
    .name = "Form7",
    .caption = "ギャンブル（美少女プロレス）",
    .client_width = 7215,
    .client_height = 5235,
    .back = Rgb{0, 0, 64},
    .icon = game::kAppIcon,
    .close_box = false,
    .controls = kControls,
};
}  // namespace

// music_ plays fight.mid through Timer14 and Timer15, whose ticks are forwarded below. Each click
// and timer is bound to the handler of the same name.
Form7::Form7(app::App& app)
    : MoneyScreen(app, kDesc), music_(*this, "Timer14", "Timer15", "fight.mid") {
  on_click("C1", [this] { C1_Click(); });
  on_click("C2", [this] { C2_Click(); });
  on_click("C3", [this] { C3_Click(); });
  on_click("C4", [this] { C4_Click(); });
  on_click("C5", [this] { C5_Click(); });
  on_click("C6", [this] { C6_Click(); });
  on_timer("Timer1", [this] { Timer1_Timer(); });
  on_timer("Timer2", [this] { Timer2_Timer(); });
  on_timer("Timer3", [this] { Timer3_Timer(); });
  on_timer("Timer4", [this] { Timer4_Timer(); });
  on_timer("Timer5", [this] { Timer5_Timer(); });
  on_timer("Timer6", [this] { Timer6_Timer(); });
  on_timer("Timer7", [this] { Timer7_Timer(); });
  on_timer("Timer8", [this] { Timer8_Timer(); });
  on_timer("Timer9", [this] { Timer9_Timer(); });
  on_timer("Timer10", [this] { Timer10_Timer(); });
  on_timer("Timer11", [this] { Timer11_Timer(); });
  on_timer("Timer12", [this] { Timer12_Timer(); });
  on_timer("Timer13", [this] { Timer13_Timer(); });
  on_timer("Timer14", [this] { Timer14_Timer(); });
  on_timer("Timer15", [this] { Timer15_Timer(); });
}

// The frame is looked up by name on each call; k runs from 1 to 24, the frames declared above.
app::Control& Form7::P(int k) { return (*this)["P" + std::to_string(k)]; }

void Form7::HideResultFrames() {
  // Only these four frames are hidden here; any other frame left visible stays so.
  for (int k : {13, 14, 20, 24}) P(k).set_visible(false);
}

// Both Form_Load and enter write the money as CStr text, the form StakeInput later reads back with
// Val.
void Form7::Form_Load() {
  (*this)["Label7"].set_caption(app::CStr(M().Money));
  (*this)["T1"].set_text(kPrompt);
}

void Form7::enter(std::int64_t money) {
  music_.start();
  (*this)["Label7"].set_caption(app::CStr(money));
}

// C1 hides itself so the match starts once. Timer1 runs at its 300 ms interval from phase 10, and
// C4 acts only on phases 90 and 100.
void Form7::C1_Click() {
  auto& f = *this;
  for (const char* l : {"Label2", "Label3", "Label4", "Label5"}) f[l].set_visible(true);
  f["C1"].set_visible(false);
  timer("Timer1").set_enabled(true);
  // At most one flag is 1: StakeInput locks both bet buttons while a bet stands, and UndoBet
  // clears the flag of a refused bet.
  if (BetOnLucia == 1) f["T1"].set_text("ルシア頑張れーっ！");
  if (BetOnSophie == 1) f["T1"].set_text("ソフィ頑張れーっ！");
  BattlePhase = 10;
}

void Form7::C2_Click() {
  StakeInput(*this, kWrestlingStake, kWrestlingRefusals, kWinFactor, BetOnLucia, StakeText, Stake,
             MoneyAtBet);
}

void Form7::C3_Click() {
  StakeInput(*this, kWrestlingStake, kWrestlingRefusals, kWinFactor, BetOnSophie, StakeText, Stake,
             MoneyAtBet);
}

// C4 hides itself so a settlement is written only once, and the stake label is emptied.
void Form7::C4_Click() {
  auto& f = *this;
  f["C6"].set_visible(true);
  f["C4"].set_visible(false);
  f["C5"].set_visible(true);
  f["Label10"].set_caption("");
  // The bet stands whenever C4 can be clicked, so it settles into money
  // texts the labels show whole.
  const Settlement settled = SettleStanding(MoneyAtBet, Stake, kWinFactor);
  // Both results are worked out in exact decimal from the money at the time of the bet, before the
  // phase is known. Money 1000 with stake 200 gives lost 800 and won 1000 + 200 × kWinFactor.
  const std::string won = settled.won.text(), lost = settled.lost.text();
  // If the phase is neither 90 nor 100, or no flag is set, Label7 and T1 keep their old text.
  if (BattlePhase == 90) {
    if (BetOnLucia == 1) {
      f["Label7"].set_caption(won);
      f["T1"].set_text("やったー！");
    }
    if (BetOnSophie == 1) {
      f["Label7"].set_caption(lost);
      f["T1"].set_text("ああ・・・・。");
    }
  }
  if (BattlePhase == 100) {
    if (BetOnLucia == 1) {
      f["Label7"].set_caption(lost);
      f["T1"].set_text("ああ・・・・。");
    }
    if (BetOnSophie == 1) {
      f["Label7"].set_caption(won);
      f["T1"].set_text("やったー!");
    }
  }
}

// C5 enables the bet buttons StakeInput locked and puts both stamina values back to 7. It sets the
// phase and flags to 0 and leaves the money in Label7 as settled.
void Form7::C5_Click() {
  auto& f = *this;
  f["C5"].set_visible(false);
  HideResultFrames();
  f["C2"].set_enabled(true);
  f["C3"].set_enabled(true);
  f["Label3"].set_caption("7");
  f["Label5"].set_caption("7");
  for (const char* l : {"Label2", "Label3", "Label4", "Label5"}) f[l].set_visible(false);
  BattlePhase = 0;
  BetOnLucia = 0;
  BetOnSophie = 0;
  f["T1"].set_text(kPrompt);
}

// The menu gets Label7's caption as the money. The reset then matches C5, adds stopping the music,
// and leaves C6 itself visible.
void Form7::C6_Click() {
  auto& f = *this;
  menu().come_back(*this, f["Label7"].caption());
  f["Label3"].set_caption("7");
  f["Label5"].set_caption("7");
  for (const char* l : {"Label2", "Label3", "Label4", "Label5"}) f[l].set_visible(false);
  HideResultFrames();
  BattlePhase = 0;
  BetOnLucia = 0;
  BetOnSophie = 0;
  music_.stop();  // "Close", then both music timers off
  f["C5"].set_visible(false);
  f["C2"].set_enabled(true);
  f["C3"].set_enabled(true);
  f["T1"].set_text(kPrompt);
}

// An unload returns to the menu only while C6 is shown. StakeInput hides C6 while a bet stands, so
// during a bet this does nothing.
void Form7::Form_QueryUnload() {
  if ((*this)["C6"].visible()) C6_Click();
}

// These two handlers only forward their ticks to music_.
void Form7::Timer14_Timer() { music_.start_tick(); }
void Form7::Timer15_Timer() { music_.restart_tick(); }

}  // namespace gambling
