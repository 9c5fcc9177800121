// The stake input of the gambling screens: what a typed stake does to the
// bet, the buttons and the message line.
#include "gambling/stake_input.h"

#include <ostream>
#include <string>
#include <vector>

#include "app/convert.h"
#include "gambling/race.h"
#include "gambling/wrestling.h"
#include "game_fixture.h"

namespace {

using gambling::Form6;

constexpr const char* kStartLine = "出走ボタンをクリックして下さい。";
constexpr const char* kCancelLine = "出走人を選んで下さい。（クリック）";

struct StakeInputTest : GameFixture {
  Form6& race() { return game.form<Form6>(); }
  void enter_race(const std::string& money) {
    click("Form1", "Label3");
    form("Form4")["Label1"].set_caption(money);
    click("Form4", "Command5");
    click("Form4", "Label6");
  }
  // A click on runner k's button with `typed` in the box.
  void bet(int k, const std::string& typed) {
    input.answers.push_back(typed);
    click("Form6", "C" + std::to_string(k));
  }
  std::vector<bool> runner_buttons_enabled() {
    std::vector<bool> out;
    for (int k = 1; k <= 5; ++k) out.push_back(enabled("Form6", "C" + std::to_string(k)));
    return out;
  }
};

enum class Outcome { Stands, AboveMoney, BelowOne, Cancelled };

struct Case {
  const char* money;  // the race's money label
  const char* typed;
  Outcome outcome;
  double stake;  // Val of the typed text (when not cancelled)
};

constexpr char kNines[] =
    "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
    "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
    "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
    "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999";

// Runner 1 throughout: its two refusals differ.
const Case kCases[] = {
    {"500", "500", Outcome::Stands, 500},  // the upper bound is inclusive
    {"500", "501", Outcome::AboveMoney, 501},
    {"500", "1", Outcome::Stands, 1},  // the lower bound too
    {"500", "0.5", Outcome::BelowOne, 0.5},
    {"0", "0.5", Outcome::AboveMoney, 0.5},  // the money test comes first
    {"0", "0", Outcome::BelowOne, 0},
    {"0", "1", Outcome::AboveMoney, 1},
    {"500", "2.5", Outcome::Stands, 2.5},
    {"500", "300円", Outcome::Stands, 300},
    {"500", "12abc", Outcome::Stands, 12},  // reading stops where the number does
    {"500", "1,000", Outcome::Stands, 1},
    {"500", "ひゃく", Outcome::BelowOne, 0},
    {"500", "abc", Outcome::BelowOne, 0},
    {"500", "1 0 0", Outcome::Stands, 100},  // blanks are skipped
    {"500", "1e2", Outcome::Stands, 100},
    {"500", "-5", Outcome::BelowOne, -5},
    {"500", "0", Outcome::BelowOne, 0},
    {"500", "１００", Outcome::BelowOne, 0},  // full-width digits are not a number
    {"500", "&H64", Outcome::BelowOne, 0},    // nor is the &H form
    {"500", "&O144", Outcome::BelowOne, 0},
    {"500", "1e400", Outcome::BelowOne, 0},  // too large for a double
    {"500", kNines, Outcome::BelowOne, 0},   // 352 digits
    {"500", "-1e400", Outcome::BelowOne, 0},
    {"100.5", "100.5", Outcome::Stands, 100.5},
    {"100.5", "100.6", Outcome::AboveMoney, 100.6},
    {"500", "", Outcome::Cancelled, 0},
};

struct StakeTable : StakeInputTest, ::testing::WithParamInterface<Case> {};

TEST_P(StakeTable, TypedStakeOnTheRace) {
  const Case& c = GetParam();
  enter_race("0");
  race()["Label20"].set_caption(c.money);

  bet(1, c.typed);

  Form6& f = race();
  EXPECT_EQ(f["Label20"].caption(), c.money) << "the stake input never writes the money";
  EXPECT_EQ(f.StakeText.text(), c.typed);
  switch (c.outcome) {
    case Outcome::Stands:
      EXPECT_TRUE(f.BetOnRunner[1] == 1);
      EXPECT_EQ(f["T1"].text(), kStartLine);
      EXPECT_EQ(f["Label21"].caption(), app::CStr(c.stake));
      EXPECT_TRUE(f["C6"].visible());
      EXPECT_FALSE(f["Command3"].visible());
      EXPECT_EQ(runner_buttons_enabled(), std::vector<bool>(5, false));
      EXPECT_DOUBLE_EQ(f.Stake.number(), c.stake);
      EXPECT_DOUBLE_EQ(f.MoneyAtBet.number(), app::Val(c.money));
      break;
    case Outcome::AboveMoney:
    case Outcome::BelowOne:
      EXPECT_TRUE(f.BetOnRunner[1].is_number() && f.BetOnRunner[1] == 0);
      EXPECT_EQ(f["T1"].text(), c.outcome == Outcome::AboveMoney
                                    ? "所持金を越えています。再度出走人をクリックして下さい。"
                                    : "冗談はやめて下さい。再度出走人をクリックして下さい。");
      EXPECT_EQ(f["Label21"].caption(), "");
      EXPECT_FALSE(f["C6"].visible());
      EXPECT_TRUE(f["Command3"].visible());
      EXPECT_EQ(runner_buttons_enabled(), std::vector<bool>(5, true));
      EXPECT_DOUBLE_EQ(f.Stake.number(), c.stake);
      break;
    case Outcome::Cancelled:
      EXPECT_TRUE(f.BetOnRunner[1].is_number() && f.BetOnRunner[1] == 0);
      EXPECT_EQ(f["T1"].text(), kCancelLine);
      EXPECT_EQ(f["Label21"].caption(), "");
      EXPECT_FALSE(f["C6"].visible());
      EXPECT_FALSE(f["Command3"].visible()) << "the race keeps its menu button hidden";
      EXPECT_EQ(runner_buttons_enabled(), std::vector<bool>(5, true));
      break;
  }
  EXPECT_EQ(game.ended(), false);
}

INSTANTIATE_TEST_SUITE_P(Typed, StakeTable, ::testing::ValuesIn(kCases));

TEST_F(StakeInputTest, EachRunnerButtonHasItsOwnRefusalsAndPrompt) {
  struct Row {
    int runner;
    const char* above;
    const char* below;
  };
  const Row rows[] = {
      {1, "所持金を越えています。再度出走人をクリックして下さい。",
       "冗談はやめて下さい。再度出走人をクリックして下さい。"},
      {2, "こらこら、お金が足りへんで。再度出走人をクリックしてや。",
       "あのね、ふざけてる場合かいな？再度出走人をクリックしてや。"},
      {3, "お金が足りません。再度出走人をクリックして下さい。",
       "真面目にやりましょう。再度出走人をクリックして下さい。"},
      {4, "お金が足りませんよ。再度出走人をクリックして下さい。",
       "冗談はやめて下さい。再度出走人をクリックして下さい。"},
      {5, "ありゃりゃ？お金が足りませんよ。再度出走人をクリックして下さい。",
       "冗談はやめて下さい。再度出走人をクリックして下さい。"},
  };
  enter_race("300");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.runner);
    bet(r.runner, "301");
    EXPECT_EQ(text("Form6", "T1"), r.above);
    bet(r.runner, "0");
    EXPECT_EQ(text("Form6", "T1"), r.below);
    // Attempts are not limited, and a valid one still stands afterwards.
    bet(r.runner, "300");
    EXPECT_TRUE(race().BetOnRunner[r.runner] == 1);
    for (int k = 1; k <= 5; ++k) {
      if (k != r.runner) {
        EXPECT_FALSE(race().BetOnRunner[k] == 1) << k;
      }
    }
    race().RaceReset();  // open the bet again for the next row
  }
  ASSERT_EQ(input.asked.size(), 15u);
  for (const auto& [prompt, title] : input.asked) {
    EXPECT_EQ(prompt, "賭け金を入力して下さい：単位＝円（半角で）:");
    EXPECT_EQ(title, "賭け金の入力");
  }
}

TEST_F(StakeInputTest, MenuButtonHiddenWhileTheBoxIsOpenAndAfterCancelUntilARefusal) {
  enter_race("200");
  std::vector<bool> menu_seen;
  input.peek = [&](app::App&, const std::string&, const std::string&) {
    menu_seen.push_back(visible("Form6", "Command3"));
    // Nothing of the bet has changed yet while the box is open.
    EXPECT_EQ(text("Form6", "Label21"), "");
    EXPECT_FALSE(visible("Form6", "C6"));
  };
  bet(2, "");  // cancel
  EXPECT_FALSE(visible("Form6", "Command3"));
  EXPECT_FALSE(click("Form6", "Command3"));
  bet(4, "abc");  // refused: the way out is back
  EXPECT_TRUE(visible("Form6", "Command3"));
  EXPECT_EQ(menu_seen, (std::vector<bool>{false, false}));
}

// --- what a stake settles into -------------------------------------------------
// The settlement adds and takes away the numbers as the labels show them, in
// exact decimal, and a stake of at least 1 within the money stands whenever
// both outcomes can be written whole; a refusal names its true reason.

struct SettleCase {
  const char* money;  // the screen's money label
  const char* typed;
  const char* on;     // race: C1 to C5, runners 1 to 5 (odds table 1: 2 3 8 5 4);
                      // wrestling: C2 Lucia, C3 Sophie
  bool wrestling;
  bool won;
  const char* refusal;  // T1 after the stake; nullptr when the bet stands
  const char* after;    // the money label after the settlement
};
void PrintTo(const SettleCase& c, std::ostream* os) {
  *os << (c.wrestling ? "wrestling " : "race ") << c.money << " / " << c.typed << " on " << c.on
      << (c.won ? " won" : " lost");
}

constexpr bool kRace = false, kWrestling = true, kWon = true, kLost = false;
constexpr const char* kStands = nullptr;

const SettleCase kSettleCases[] = {
    // 41.3 - 41 in doubles is 0.29999999999999716, a text of 17 characters.
    {"41.3", "41", "C1", kRace, kLost, kStands, "0.3"},
    {"41.3", "41", "C1", kRace, kWon, kStands, "123.3"},
    {"326.3", "324", "C2", kRace, kLost, kStands, "2.3"},
    {"326.3", "324", "C2", kRace, kWon, kStands, "1298.3"},
    {"100.1", "99.9", "C3", kRace, kLost, kStands, "0.2"},
    {"100.1", "99.9", "C3", kRace, kWon, kStands, "899.3"},
    {"100.5", "100", "C4", kRace, kLost, kStands, "0.5"},
    {"500", "2.5", "C4", kRace, kWon, kStands, "512.5"},
    {"500", "2.5", "C4", kRace, kLost, kStands, "497.5"},
    {"500", "500", "C5", kRace, kLost, kStands, "0"},
    {"500", "500", "C5", kRace, kWon, kStands, "2500"},
    {"10.7", "10.7", "C1", kRace, kLost, kStands, "0"},
    {"111111111", "111111111", "C3", kRace, kWon, kStands, "999999999"},
    // 398.999999999999 is fifteen characters: no label shows it whole.
    {"400", "1.000000000001", "C1", kRace, kLost,
     "それでは端数が表示しきれません。再度出走人をクリックして下さい。", nullptr},
    {"400", "1.000000000001", "C2", kRace, kLost,
     "そないな端数は表示しきれへんで。再度出走人をクリックしてや。", nullptr},
    {"400", "1.000000000001", "C3", kRace, kLost,
     "端数が表示しきれません。再度出走人をクリックして下さい。", nullptr},
    {"400", "1.000000000001", "C4", kRace, kLost,
     "端数が表示しきれませんよ。再度出走人をクリックして下さい。", nullptr},
    {"400", "1.000000000001", "C5", kRace, kLost,
     "ありゃりゃ？端数が表示しきれませんよ。再度出走人をクリックして下さい。", nullptr},
    // A whole stake on money whose fraction a win would push past nine
    // characters: 9999999.5 + 2 is 10000001.5.
    {"9999999.5", "1", "C1", kRace, kWon, "それでは端数が表示しきれません。再度出走人をクリックして下さい。",
     nullptr},
    // A win past the ceiling: 111,111,112 + 8 x 111,111,112.
    {"111111112", "111111112", "C3", kRace, kWon,
     "配当が払いきれません。再度出走人をクリックして下さい。", nullptr},
    {"333333334", "333333334", "C2", kRace, kWon,  // 4 x 333,333,334
     "そないに勝ったら払いきれへんで。再度出走人をクリックしてや。", nullptr},
    // Both over the money and past the ceiling: the money comes first.
    {"999999999", "1000000000", "C1", kRace, kWon,
     "所持金を越えています。再度出走人をクリックして下さい。", nullptr},

    {"41.3", "41", "C2", kWrestling, kLost, kStands, "0.3"},
    {"41.3", "41", "C2", kWrestling, kWon, kStands, "123.3"},  // twice the stake
    {"100.1", "99.9", "C3", kWrestling, kWon, kStands, "299.9"},
    {"100.1", "99.9", "C3", kWrestling, kLost, kStands, "0.2"},
    {"500", "2.5", "C3", kWrestling, kWon, kStands, "505"},
    {"500", "500", "C2", kWrestling, kLost, kStands, "0"},
    {"333333333", "333333333", "C2", kWrestling, kWon, kStands, "999999999"},
    {"333333334", "333333334", "C3", kWrestling, kWon,
     "配当が払いきれません。再度少女を選んで下さい。", nullptr},
    {"400", "1.000000000001", "C2", kWrestling, kLost,
     "端数が表示しきれません。再度少女を選んで下さい。", nullptr},
};

struct StakeSettles : GameFixture, ::testing::WithParamInterface<SettleCase> {};

TEST_P(StakeSettles, ExactlyAsTheLabelsShowTheNumbers) {
  const SettleCase& c = GetParam();
  const std::string f = c.wrestling ? "Form7" : "Form6";
  const std::string money_label = c.wrestling ? "Label7" : "Label20";
  random.fractions.push_back(app::ScriptedRandom::For(0, 40));  // the race's odds table 1
  to_menu();
  click("Form4", c.wrestling ? "Label7" : "Label6");
  form(f)[money_label].set_caption(c.money);
  input.answers.push_back(c.typed);
  click(f, c.on);

  EXPECT_EQ(text(f, money_label), c.money);
  if (c.refusal) {
    EXPECT_EQ(text(f, "T1"), c.refusal);
    EXPECT_FALSE(visible(f, c.wrestling ? "C1" : "C6")) << "the start stays hidden";
    EXPECT_TRUE(visible(f, c.wrestling ? "C6" : "Command3")) << "the way back is offered";
    return;
  }
  if (c.wrestling) {
    auto& w = game.form<gambling::Form7>();
    ASSERT_TRUE((c.on == std::string("C2") ? w.BetOnLucia : w.BetOnSophie) == 1);
    // The match is over: the girl bet on has won or lost.
    w.BattlePhase = (c.on == std::string("C2")) == c.won ? 90 : 100;
    w["C1"].set_visible(false);
    w["C4"].set_visible(true);
    ASSERT_TRUE(click(f, "C4"));
  } else {
    auto& r = game.form<Form6>();
    const int runner = c.on[1] - '0';
    ASSERT_TRUE(r.BetOnRunner[runner] == 1);
    ASSERT_TRUE(r.OddsTableFlag[1] == 1);
    // The race is over: the runner bet on came in first or second.
    r.FinishPlace[runner] = c.won ? 1 : 2;
    r["C6"].set_visible(false);
    r["Command1"].set_visible(true);
    ASSERT_TRUE(click(f, "Command1"));
  }
  EXPECT_EQ(text(f, money_label), c.after);
  // And the menu takes the text back as it is.
  ASSERT_TRUE(click(f, c.wrestling ? "C6" : "Command3"));
  EXPECT_EQ(text("Form4", "Label1"), c.after);
}

INSTANTIATE_TEST_SUITE_P(Settlements, StakeSettles, ::testing::ValuesIn(kSettleCases));

// The same routine on the wrestling's controls and texts, on a stand-in form
// with just the controls the routine touches.
class WrestlingLike final : public app::Form {
 public:
  static constexpr app::ControlDesc kControls[] = {
      {.kind = app::Kind::Button, .name = "C1", .visible = false},
      {.kind = app::Kind::Button, .name = "C2"},
      {.kind = app::Kind::Button, .name = "C3"},
      {.kind = app::Kind::Button, .name = "C6"},
      {.kind = app::Kind::Label, .name = "Label7", .text = "300"},
      {.kind = app::Kind::Label, .name = "Label10"},
      {.kind = app::Kind::TextBox, .name = "T1"},
  };
  explicit WrestlingLike(app::App& a)
      : Form(a,
             app::FormDesc{.name = "Stand-in", .caption = "t", .icon = "", .controls = kControls}) {
  }
};

TEST(StakeInputWrestling, CancelOffersTheMenuAgainAndRefusalsUseTheGirlsLine) {
  app::VirtualClock clock;
  app::ScriptedRandom random;
  app::ScriptedInput input;
  app::App a(clock, random, nullptr, input);
  WrestlingLike f(a);
  app::Variant lucia, sophie, stake_text, stake, money_at_bet;
  auto run = [&](app::Variant& flag, const char* typed) {
    input.answers.push_back(typed);
    gambling::StakeInput(f, gambling::kWrestlingStake, gambling::kWrestlingRefusals, 2, flag,
                         stake_text, stake, money_at_bet);
  };

  run(lucia, "");
  EXPECT_EQ(f["T1"].text(), "少女を選択して下さい。勝てば掛け金の倍額があなたのものです。");
  EXPECT_TRUE(f["C6"].visible());
  EXPECT_TRUE(lucia == 0);

  run(sophie, "301");
  EXPECT_EQ(f["T1"].text(), "冗談はやめて下さい。再度少女を選んで下さい。");
  run(sophie, "0.9");
  EXPECT_EQ(f["T1"].text(), "冗談はやめて下さい。再度少女を選んで下さい。");
  EXPECT_TRUE(f["C6"].visible());

  run(sophie, "300");
  EXPECT_EQ(f["T1"].text(), "バトル開始ボタンをクリックして下さい。");
  EXPECT_TRUE(sophie == 1);
  EXPECT_TRUE(lucia == 0);
  EXPECT_TRUE(f["C1"].visible());
  EXPECT_FALSE(f["C6"].visible());
  EXPECT_FALSE(f["C2"].enabled());
  EXPECT_FALSE(f["C3"].enabled());
  EXPECT_EQ(f["Label10"].caption(), "300");
  EXPECT_EQ(f["Label7"].caption(), "300");
  EXPECT_EQ(input.asked.back(),
            (std::pair<std::string, std::string>{"掛け金を入力して下さい：単位＝円（半角で）:",
                                                 "掛け金の入力"}));
}

}  // namespace
