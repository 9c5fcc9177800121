// The fight engine and the two move chains of the wrestling screen.
//
// One exchange on the engine timer (300 ms a tick): phase 10 shows the
// neutral frame, 11 to 22 alternate sparring frames with it, 23 draws the
// outcome.  A one-point outcome is dealt on the next tick (30: Sophie, 40:
// Lucia); a two-point outcome hands over to a move chain of six 100 ms links,
// whose finale takes the two points and hands back with 41 (special move, on
// Lucia) or 31 (reversal, on Sophie) for the engine's last tick.
#include <string>

#include "app/convert.h"
#include "gambling/wrestling.h"

namespace gambling {
namespace {
// A stamina label read as a number.
double Stamina(app::Control& label) { return app::Val(label.caption()); }
}  // namespace

void Form7::MatchOver(std::int16_t phase) {
  (*this)["C1"].set_visible(false);
  (*this)["C4"].set_visible(true);
  BattlePhase = phase;
}

// Phases 41 and 31: the chain has already taken the two points.  A stamina
// at or below 0 ends the match and reads "0" from now on.
void Form7::AfterTwoPoints(int frame, const char* stamina_label, std::int16_t phase_if_down) {
  auto& f = *this;
  f["C1"].set_visible(true);
  P(frame).set_visible(true);
  timer("Timer1").set_enabled(false);
  if (Stamina(f[stamina_label]) <= 0) {
    f[stamina_label].set_caption(app::CStr(std::int64_t{0}));
    MatchOver(phase_if_down);
  }
}

// Phases 40 and 30: one point off, with its result frame.
void Form7::OnePointOff(int result_frame, const char* stamina_label, std::int16_t phase_if_down) {
  auto& f = *this;
  f["C1"].set_visible(true);
  for (int k = 9; k <= 14; ++k)
    if (k != result_frame) P(k).set_visible(false);
  P(result_frame).set_visible(true);
  f[stamina_label].set_caption(app::CStr(Stamina(f[stamina_label]) - 1));
  timer("Timer1").set_enabled(false);
  if (Stamina(f[stamina_label]) == 0) MatchOver(phase_if_down);
}

void Form7::Timer1_Timer() {
  // Each test below is independent; no block leaves a value that a later
  // test accepts, so one block acts per tick.
  if (BattlePhase == 41) AfterTwoPoints(20, "Label3", 100);
  if (BattlePhase == 40) OnePointOff(14, "Label3", 100);
  if (BattlePhase == 31) AfterTwoPoints(24, "Label5", 90);
  if (BattlePhase == 30) OnePointOff(13, "Label5", 90);

  if (BattlePhase == 23) {
    Dice = app().band_draw(5999.0f);
    const double d = Dice.number();
    if (d >= 4000 && d <= 4999) {  // special move: Lucia takes two points
      timer("Timer1").set_enabled(false);
      timer("Timer2").set_enabled(true);
    }
    if (d >= 5000 && d <= 5999) {  // its reversal: Sophie takes two points
      timer("Timer1").set_enabled(false);
      timer("Timer8").set_enabled(true);
    }
    if (d >= 0 && d <= 999) {
      P(1).set_visible(false);
      P(9).set_visible(true);
      BattlePhase = 30;
    }
    if (d >= 1000 && d <= 1999) {
      P(1).set_visible(false);
      P(10).set_visible(true);
      BattlePhase = 30;
    }
    if (d >= 2000 && d <= 2999) {
      P(1).set_visible(false);
      P(11).set_visible(true);
      BattlePhase = 40;
    }
    if (d >= 3000 && d <= 3999) {
      P(1).set_visible(false);
      P(12).set_visible(true);
      BattlePhase = 40;
    }
  }

  if (BattlePhase >= 10 && BattlePhase <= 22) {
    if (BattlePhase == 10) {
      P(1).set_visible(true);
      HideResultFrames();
      BattlePhase = 11;
    } else if (BattlePhase % 2 == 0) {
      P(1).set_visible(true);
      for (int k = 2; k <= 8; ++k) P(k).set_visible(false);
      ++BattlePhase;
    } else {
      P(1).set_visible(false);
      Dice = app().band_draw(69.0f);
      const double d = Dice.number();
      if (d >= 0 && d <= 9) P(2).set_visible(true);
      if (d >= 10 && d <= 19) P(3).set_visible(true);
      if (d >= 20 && d <= 29) P(4).set_visible(true);
      if (d >= 30 && d <= 39) P(5).set_visible(true);
      if (d >= 40 && d <= 49) P(6).set_visible(true);
      if (d >= 50 && d <= 59) P(7).set_visible(true);
      if (d >= 60 && d <= 69) P(8).set_visible(true);
      ++BattlePhase;
    }
  }
}

// --- move chains -------------------------------------------------------------

void Form7::ChainLink(int hide, int show, const char* own, const char* next) {
  P(hide).set_visible(false);
  P(show).set_visible(true);
  timer(own).set_enabled(false);
  timer(next).set_enabled(true);
}

// No end test and no clamp here: a girl who had 1 point shows "-1" until the
// engine's next tick.
void Form7::ChainFinale(int hide, int show, const char* own, std::int16_t phase,
                        const char* stamina_label, const char* message) {
  auto& f = *this;
  for (int k : {9, 10, 11, 12, hide}) P(k).set_visible(false);
  P(show).set_visible(true);
  timer(own).set_enabled(false);
  timer("Timer1").set_enabled(true);
  BattlePhase = phase;
  f[stamina_label].set_caption(app::CStr(Stamina(f[stamina_label]) - 2));
  f["T1"].set_text(message);
}

void Form7::Timer2_Timer() { ChainLink(1, 15, "Timer2", "Timer3"); }
void Form7::Timer3_Timer() { ChainLink(15, 16, "Timer3", "Timer4"); }
void Form7::Timer4_Timer() { ChainLink(16, 17, "Timer4", "Timer5"); }
void Form7::Timer5_Timer() { ChainLink(17, 18, "Timer5", "Timer6"); }
void Form7::Timer6_Timer() { ChainLink(18, 19, "Timer6", "Timer7"); }
void Form7::Timer7_Timer() {
  ChainFinale(19, 20, "Timer7", 41, "Label3",
              "出た！フランケンシュタイナー！一気に２ポイントのダメージ！");
}

void Form7::Timer8_Timer() { ChainLink(1, 15, "Timer8", "Timer9"); }
void Form7::Timer9_Timer() { ChainLink(15, 16, "Timer9", "Timer10"); }
void Form7::Timer10_Timer() { ChainLink(16, 21, "Timer10", "Timer11"); }
void Form7::Timer11_Timer() { ChainLink(21, 22, "Timer11", "Timer12"); }
void Form7::Timer12_Timer() { ChainLink(22, 23, "Timer12", "Timer13"); }
void Form7::Timer13_Timer() {
  ChainFinale(23, 24, "Timer13", 31, "Label5",
              "フランケンシュタイナー返し！一気に２ポイントのダメージ！");
}

}  // namespace gambling
