/*
 * Runs the race screen. The constructor maps the fifty runner images into frames_ and wires each
 * button and timer to its handler. A race goes DrawOdds, then a bet through StakeInput, then C6 to
 * start the timers and the tune, then Command1 to settle. C7 goes on to the next race. Command3
 * hands the money back to the menu and resets the series. All race state lives in the Variant
 * members that these handlers share, and in the captions of Label20 and Label29.
 */
#include "gambling/race.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "app/convert.h"
#include "dialogue/music.h"
#include "gambling/race_layout.h"
#include "gambling/stake_input.h"

namespace gambling {
namespace {

// Size is in twips. There is no close box, so leaving the screen goes through Form_QueryUnload and
// Command3. The controls come from race_layout.
constexpr app::FormDesc kDesc{
    .name = "Form6",
    .caption = "ギャンブル（競人レース）",
    .client_width = 8250,
    .client_height = 6615,
    .back = app::Rgb{255, 224, 192},
    .icon = game::kAppIcon,
    .close_box = false,
    .controls = race_layout::kControls,
};

constexpr const char* kPrompt = "出走人を選んで下さい。（クリック）";

// Indexed by runner 1 to 5. Slot 0 is an empty placeholder so that indices match the button
// numbers.
constexpr const char* kCheer[6] = {
    "",
    "ハシバミくーん！愛してるわー！頑張ってー！",
    "ツヅラくん！ファイト！ファイト！",
    "頑張って！カザミネくーん！ファイトよーっ！",
    "負けないでー！ホリゴメくーん！",
    "頑張るのよー！ノギワくーん！",
};

// kWinLine[runner][odds table].
constexpr const char* kWinLine[6][5] = {
    {},
    {"", "やりましたね！", "うーん、さすが！", "おおっ！スゴイ！！", "バンザーイ！"},
    {"", "やったあ！", "ナイス！", "いや～、こりゃスゴイ！", "おめでとうございます！"},
    {"", "よっしゃ！", "ええで！ええで！ええで～～～！", "お見事！", "う～ん、お見事！"},
    {"", "わおっ！", "う～ん、見事ですね！", "あんたはエライ！", "あんたが大将！"},
    {"", "なんと！４倍ですよ！はい！喜んで、喜んで！", "やったぜベイビー！（古いっ！）",
     "いやー、よかったですね！", "Congratulations!"},
};

// Builds control names; for example, Name("Label", 15) gives "Label15".
std::string Name(const char* stem, int n) { return stem + std::to_string(n); }


}  // namespace

Form6::Form6(app::App& app) : MoneyScreen(app, kDesc) {
  // Runner k owns Image 10(k-1)+1 to Image 10k. For example, runner 2, frame 3 is Image13.
  for (int k = 1; k <= 5; ++k)
    for (int j = 1; j <= 10; ++j) frames_[k][j] = &(*this)[Name("Image", 10 * (k - 1) + j)];

  on_click("C1", [this] { C1_Click(); });
  on_click("C2", [this] { C2_Click(); });
  on_click("C3", [this] { C3_Click(); });
  on_click("C4", [this] { C4_Click(); });
  on_click("C5", [this] { C5_Click(); });
  on_click("C6", [this] { C6_Click(); });
  on_click("Command1", [this] { Command1_Click(); });
  on_click("C7", [this] { C7_Click(); });
  on_click("Command3", [this] { Command3_Click(); });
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
}

void Form6::Form_Load() {
  (*this)["Label20"].set_caption(app::CStr(M().Money));
  (*this)["T1"].set_text(kPrompt);
  DrawOdds();
}

void Form6::enter(std::int64_t money) { (*this)["Label20"].set_caption(app::CStr(money)); }

// --- odds ------------------------------------------------------------------

void Form6::DrawOdds() {
  // The four bands are tested separately, and the last one also admits 40. For example, Dice 23
  // falls in 20 to 29 and puts table 3's odds on Label15 to Label19.
  Dice = app().band_draw(40.0f);
  const double d = Dice.number();
  auto choose = [this](int table) {
    for (int k = 1; k <= 5; ++k)
      (*this)[Name("Label", 14 + k)].set_caption(std::to_string(kOdds[table][k]));
    // Exactly one flag is set to 1 and the rest are cleared. The start and the settlement find the
    // current table by scanning for that 1.
    for (int t = 1; t <= 4; ++t) OddsTableFlag[t] = t == table ? 1 : 0;
  };
  if (d >= 0 && d <= 9) choose(1);
  if (d >= 10 && d <= 19) choose(2);
  if (d >= 20 && d <= 29) choose(3);
  if (d >= 30 && d <= 40) choose(4);
}

// --- stakes ----------------------------------------------------------------

void Form6::Bet(int runner) {
  // A win pays the runner's odds as they stand on its label, a whole number.
  const auto odds =
      static_cast<std::int64_t>(app::Val((*this)[Name("Label", 14 + runner)].caption()));
  // The refusal texts are chosen by runner. StakeInput fills the members passed in:
  // BetOnRunner[runner], StakeText, Stake and MoneyAtBet.
  StakeInput(*this, kRaceStake, kRaceRefusals[runner - 1], odds, BetOnRunner[runner], StakeText,
             Stake, MoneyAtBet);
}

void Form6::C1_Click() { Bet(1); }
void Form6::C2_Click() { Bet(2); }
void Form6::C3_Click() { Bet(3); }
void Form6::C4_Click() { Bet(4); }
void Form6::C5_Click() { Bet(5); }

// --- the start ---------------------------------------------------------------

void Form6::C6_Click() {
  // The tune is opened here but played by Timer11 on its first tick. That timer disables itself,
  // so the tune plays once per race.
  dialogue::OpenTune(media(), "go02.mid");
  timer("Timer11").set_enabled(true);
  (*this)["Command3"].set_visible(false);
  // Only a runner marked 1 by the stake input gets its cheer. With no bet, T1 keeps its text.
  for (int k = 1; k <= 5; ++k)
    if (BetOnRunner[k] == 1) (*this)["T1"].set_text(kCheer[k]);
  (*this)["C6"].set_visible(false);
  // The movement timers take the current table's first intervals; for example, table 3 sets all
  // five to 10 ms. The animation timers keep their intervals from the layout.
  for (int t = 1; t <= 4; ++t)
    if (OddsTableFlag[t] == 1)
      for (int k = 1; k <= 5; ++k) timer(Name("Timer", k)).set_interval(kFirstInterval[t][k]);
  // Timers 1 to 5 move the runners and 6 to 10 animate them; all start together.
  for (int n = 1; n <= 10; ++n) timer(Name("Timer", n)).set_enabled(true);
}

void Form6::Timer11_Timer() {
  timer("Timer11").set_enabled(false);
  media().command("Play");
}

// --- the settlement ----------------------------------------------------------

void Form6::Command1_Click() {
  auto& f = *this;
  // Closes the tune opened at the start.
  media().command("Close");
  f["Command3"].set_visible(true);
  f["Label21"].set_caption("");
  f["Command1"].set_visible(false);
  f["C7"].set_visible(true);

  // k becomes the runner bet on and t the current table. If several were 1 the last one wins, and
  // 0 means none was found.
  int k = 0, t = 0;
  for (int r = 1; r <= 5; ++r)
    if (BetOnRunner[r] == 1) k = r;
  for (int o = 1; o <= 4; ++o)
    if (OddsTableFlag[o] == 1) t = o;

  // A win needs a bet, a table and the bet runner in first place. It pays kOdds[t][k]; for
  // example, table 2 and runner 3 pay 6.
  if (k != 0 && t != 0 && FinishPlace[k] == 1) {
    f["T1"].set_text(kWinLine[k][t]);
    f["Label20"].set_caption(SettleStanding(MoneyAtBet, Stake, kOdds[t][k]).won.text());
    // The other flags are already 0 because DrawOdds sets only one of them.
    OddsTableFlag[t] = 0;
    return;
  }
  for (int o = 1; o <= 4; ++o) OddsTableFlag[o] = 0;
  // A stake stands only when both outcomes settle into money the labels
  // show, in exact decimal: 41.3 less 41 leaves 0.3.  (The odds play no
  // part in a loss.)
  f["Label20"].set_caption(SettleStanding(MoneyAtBet, Stake, 0).lost.text());
  f["T1"].set_text("あらららら・・・・。");
  // Money reading 0 ends the game. Hiding C7 leaves Command3 as the only way on.
  if (app::Val(f["Label20"].caption()) == 0) {
    f["T1"].set_text("あれ？お金が無くなっちゃいましたねえ。ゲームオーバーです。");
    f["C7"].set_visible(false);
  }
}

// --- the series --------------------------------------------------------------

void Form6::C7_Click() {
  auto& f = *this;
  // The race number is kept only in Label29's caption, so it is read back, counted and written
  // there.
  const double race = app::Val(f["Label29"].caption()) + 1;
  f["Label29"].set_caption(app::CStr(race));
  // Sixteen means fifteen races are done. The three number labels are rewritten into one farewell
  // phrase, and the handler returns before drawing new odds.
  if (race == 16) {
    f["C7"].set_visible(false);
    f["Label28"].set_caption("さ");
    f["Label29"].set_caption("よ");
    f["Label30"].set_caption("うなら");
    f["T1"].set_text("以上で全てのレースが終了しました。お疲れ様でした。");
    return;
  }
  f["Command3"].set_visible(false);
  // Race 15 gets the last-race prompt; any other race gets the usual one.
  f["T1"].set_text(race == 15 ? "いよいよ次がラストのレースです。出走人を選んで下さい。" : kPrompt);
  DrawOdds();
  RaceReset();
}

void Form6::RaceReset() {
  auto& f = *this;
  for (int k = 1; k <= 5; ++k) f[Name("C", k)].set_enabled(true);
  f["C7"].set_visible(false);
  for (int k = 1; k <= 5; ++k) f[Name("Label", k)].set_caption("");
  for (int k = 1; k <= 5; ++k) {
    // Frames 1 to 8 go back to Left 0. Frames 9 and 10 keep their place, which Command3 puts at
    // 6480.
    for (int j = 1; j <= 8; ++j) Frame(k, j).set_left(0);
    for (int j = 1; j <= 6; ++j) Frame(k, j).set_visible(false);
    // At the gate only frame 7 is shown: 1 to 6, 8 and 9 are hidden, and frame 10 is left as it
    // is.
    Frame(k, 7).set_visible(true);
    Frame(k, 8).set_visible(false);
    Frame(k, 9).set_visible(false);
  }
  // Setting every per-runner value to 0 matches their empty start, so each race begins from the
  // same state.
  for (int k = 1; k <= 5; ++k) {
    FinishPlace[k] = 0;
    RunnerPos[k] = 0;
    BetOnRunner[k] = 0;
    RunFrame[k] = 0;
    StartPose[k] = 0;
    FallPose[k] = 0;
    StartStep[k] = 0;
    FallStep[k] = 0;
  }
  StakeText = "0";
}

// --- back to the menu --------------------------------------------------------

void Form6::Form_QueryUnload() {
  // Command3 is hidden by C6 and C7 and shown again by Command1. A close request therefore does
  // nothing while a race runs or waits to be settled.
  if ((*this)["Command3"].visible()) Command3_Click();
}

void Form6::Command3_Click() {
  auto& f = *this;
  // The money text goes back to the menu first. Then the screen is reset to race 1 for the next
  // visit.
  menu().come_back(*this, f["Label20"].caption());
  f["Label21"].set_caption("");
  f["Label28"].set_caption("第");
  f["Label29"].set_caption("1");
  f["Label30"].set_caption("レース");
  f["T1"].set_text(kPrompt);
  DrawOdds();
  RaceReset();
  f["Command1"].set_visible(false);
  // Stops all ten race timers. Frames 9 and 10 are put back at the goal line, x 6480.
  for (int n = 1; n <= 10; ++n) timer(Name("Timer", n)).set_enabled(false);
  for (int k = 1; k <= 5; ++k) {
    Frame(k, 9).set_left(6480);
    Frame(k, 10).set_left(6480);
  }
}

}  // namespace gambling
