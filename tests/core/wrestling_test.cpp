// The wrestling screen: stakes, the fight engine and its move chains on the
// virtual clock with forced draws, the settlement, the way back and the music.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game_fixture.h"
#include "gambling/wrestling.h"

namespace {
using app::ScriptedRandom;

constexpr const char* kPrompt = "少女を選択して下さい。勝てば掛け金の倍額があなたのものです。";
constexpr const char* kStartLine = "バトル開始ボタンをクリックして下さい。";
constexpr const char* kRefused = "冗談はやめて下さい。再度少女を選んで下さい。";
constexpr const char* kSpecial = "出た！フランケンシュタイナー！一気に２ポイントのダメージ！";
constexpr const char* kReversal = "フランケンシュタイナー返し！一気に２ポイントのダメージ！";

struct Wrestling : GameFixture {
  gambling::Form7& w() { return game.form<gambling::Form7>(); }
  std::string wt(const char* c) { return text("Form7", c); }
  bool wv(const char* c) { return visible("Form7", c); }

  // From the title into the wrestling with `money` on the menu's label.
  void enter(const std::string& money) {
    to_menu();
    form("Form4")["Label1"].set_caption(money);
    click("Form4", "Label7");
  }
  // A stake typed into the box that C2 (Lucia) or C3 (Sophie) opens.
  void stake(const char* girl, const std::string& typed) {
    input.answers.push_back(typed);
    click("Form7", girl);
  }
  // The draws of the next exchange: six sparring draws, then the outcome.
  void draws(int outcome, std::vector<int> sparring = {0, 0, 0, 0, 0, 0}) {
    for (int d : sparring) random.fractions.push_back(ScriptedRandom::For(d, 69));
    random.fractions.push_back(ScriptedRandom::For(outcome, 5999));
  }
  // One whole exchange with the given outcome draw.
  void exchange(int outcome) {
    draws(outcome);
    click("Form7", "C1");
    game.advance(5200);
  }
  // The visible frames, e.g. "P13", "" when none.
  std::string frames() {
    std::string out;
    for (int k = 1; k <= 24; ++k)
      if (w()["P" + std::to_string(k)].visible()) out += (out.empty() ? "P" : " P") + std::to_string(k);
    return out;
  }
  // Into the wrestling with 500, a stake of 200 on Lucia, and one stamina
  // label set for the next exchange.
  void stake_and_set(const char* label, const char* value) {
    enter("500");
    stake("C2", "200");
    w()[label].set_caption(value);
  }
  std::string staminas() { return wt("Label3") + "/" + wt("Label5"); }
  // The enabled timers among the engine and the chain links.
  std::string fight_timers() {
    std::string out;
    for (int k = 1; k <= 13; ++k)
      if (w().timer("Timer" + std::to_string(k)).enabled()) out += "Timer" + std::to_string(k) + " ";
    return out;
  }
  // C1 C2/C3-enabled C4 C5 C6 stamina-row
  std::string buttons() {
    std::string s;
    s += wv("C1") ? "C1 " : "-- ";
    s += enabled("Form7", "C2") && enabled("Form7", "C3") ? "bet " : "--- ";
    s += wv("C4") ? "C4 " : "-- ";
    s += wv("C5") ? "C5 " : "-- ";
    s += wv("C6") ? "C6 " : "-- ";
    bool row = wv("Label2") && wv("Label3") && wv("Label4") && wv("Label5");
    return s + (row ? "stamina" : "-------");
  }
};

// --- the fight engine and the move chains -------------------------------------

struct ExchangeCase {
  const char* name;
  int outcome;
  std::vector<std::pair<int, std::string>> tail;  // from the outcome tick on
  int phase;
  const char* t1;
};
void PrintTo(const ExchangeCase& c, std::ostream* os) { *os << c.name; }

struct Exchange : Wrestling, ::testing::WithParamInterface<ExchangeCase> {};

// One exchange on the virtual clock: the frame and the staminas after every
// event, from the click of C1 at 0 ms.
TEST_P(Exchange, FrameByFrame) {
  const ExchangeCase& c = GetParam();
  enter("500");
  stake("C2", "100");
  // The six sparring draws touch both edges of several bands.
  draws(c.outcome, {0, 19, 20, 39, 59, 68});
  std::vector<std::pair<int, std::string>> seen;
  const std::int64_t t0 = game.now();
  game.set_on_event([&] {
    seen.emplace_back(static_cast<int>(game.now() - t0), frames() + " " + staminas());
  });
  game.click("Form7", "C1");
  game.advance(8000);
  std::vector<std::pair<int, std::string>> want = {
      {0, " 7/7"},      {300, "P1 7/7"},  {600, "P2 7/7"},  {900, "P1 7/7"},  {1200, "P3 7/7"},
      {1500, "P1 7/7"}, {1800, "P4 7/7"}, {2100, "P1 7/7"}, {2400, "P5 7/7"}, {2700, "P1 7/7"},
      {3000, "P7 7/7"}, {3300, "P1 7/7"}, {3600, "P8 7/7"}, {3900, "P1 7/7"}};
  want.insert(want.end(), c.tail.begin(), c.tail.end());
  EXPECT_EQ(seen, want);
  EXPECT_EQ(w().BattlePhase, c.phase);
  EXPECT_EQ(fight_timers(), "");
  EXPECT_EQ(buttons(), "C1 --- -- -- -- stamina");  // between exchanges
  EXPECT_EQ(wt("T1"), c.t1);  // the engine itself never writes T1
}

const std::vector<std::pair<int, std::string>> kSpecialTail = {
    {4200, "P1 7/7"},  {4300, "P15 7/7"}, {4400, "P16 7/7"}, {4500, "P17 7/7"},
    {4600, "P18 7/7"}, {4700, "P19 7/7"}, {4800, "P20 5/7"}, {5100, "P20 5/7"}};
const std::vector<std::pair<int, std::string>> kReversalTail = {
    {4200, "P1 7/7"},  {4300, "P15 7/7"}, {4400, "P16 7/7"}, {4500, "P21 7/7"},
    {4600, "P22 7/7"}, {4700, "P23 7/7"}, {4800, "P24 7/5"}, {5100, "P24 7/5"}};
constexpr const char* kCheer = "ルシア頑張れーっ！";

// The outcome draw at both edges of every band.
INSTANTIATE_TEST_SUITE_P(
    WrestlingOutcomeBands, Exchange,
    ::testing::Values(
        ExchangeCase{"d0", 0, {{4200, "P9 7/7"}, {4500, "P13 7/6"}}, 30, kCheer},
        ExchangeCase{"d999", 999, {{4200, "P9 7/7"}, {4500, "P13 7/6"}}, 30, kCheer},
        ExchangeCase{"d1000", 1000, {{4200, "P10 7/7"}, {4500, "P13 7/6"}}, 30, kCheer},
        ExchangeCase{"d1999", 1999, {{4200, "P10 7/7"}, {4500, "P13 7/6"}}, 30, kCheer},
        ExchangeCase{"d2000", 2000, {{4200, "P11 7/7"}, {4500, "P14 6/7"}}, 40, kCheer},
        ExchangeCase{"d2999", 2999, {{4200, "P11 7/7"}, {4500, "P14 6/7"}}, 40, kCheer},
        ExchangeCase{"d3000", 3000, {{4200, "P12 7/7"}, {4500, "P14 6/7"}}, 40, kCheer},
        ExchangeCase{"d3999", 3999, {{4200, "P12 7/7"}, {4500, "P14 6/7"}}, 40, kCheer},
        ExchangeCase{"d4000", 4000, kSpecialTail, 41, kSpecial},
        ExchangeCase{"d4999", 4999, kSpecialTail, 41, kSpecial},
        ExchangeCase{"d5000", 5000, kReversalTail, 31, kReversal},
        ExchangeCase{"d5998", 5998, kReversalTail, 31, kReversal}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Wrestling, SparringBandEdges) {
  enter("500");
  stake("C3", "100");
  const std::pair<int, const char*> cases[] = {
      {0, "P2"},  {9, "P2"},  {10, "P3"}, {19, "P3"}, {20, "P4"}, {29, "P4"},
      {30, "P5"}, {39, "P5"}, {40, "P6"}, {49, "P6"}, {50, "P7"}, {59, "P7"},
      {60, "P8"}, {68, "P8"},
      // filling the third exchange
      {0, "P2"}, {0, "P2"}, {0, "P2"}, {0, "P2"}};
  for (std::size_t i = 0; i < std::size(cases); i += 6) {
    std::vector<int> six;
    for (std::size_t k = i; k < i + 6; ++k) six.push_back(cases[k].first);
    draws(0, six);
    click("Form7", "C1");
    game.advance(300);  // phase 10: the neutral frame
    for (std::size_t k = i; k < i + 6; ++k) {
      game.advance(300);  // an odd phase: the sparring frame
      EXPECT_EQ(frames(), cases[k].second) << "draw " << cases[k].first;
      game.advance(300);  // an even phase: the neutral frame
      EXPECT_EQ(frames(), "P1");
    }
    game.advance(1000);
  }
}

TEST_F(Wrestling, LargestFractionFallsInTheShortLastBands) {
  // The largest fraction below 1 draws 68 of 69 and 5998 of 5999.
  enter("500");
  stake("C3", "100");
  const float top = std::nextafter(1.0f, 0.0f);
  for (int i = 0; i < 7; ++i) random.fractions.push_back(top);
  click("Form7", "C1");
  game.advance(600);
  EXPECT_EQ(frames(), "P8");
  EXPECT_EQ(w().Dice.number(), 68);
  game.advance(4500);
  EXPECT_EQ(w().Dice.number(), 5998);
  EXPECT_EQ(frames(), "P24");  // the reversal
  EXPECT_EQ(w().BattlePhase, 31);
}

TEST_F(Wrestling, OnePointFinishEndsTheMatchInTheResultTick) {
  stake_and_set("Label5", "1");
  draws(500);
  click("Form7", "C1");
  game.advance(4498);  // just before the result tick
  EXPECT_EQ(wt("Label5"), "1");
  EXPECT_EQ(frames(), "P9");
  game.advance(1);
  EXPECT_EQ(wt("Label5"), "0");
  EXPECT_EQ(frames(), "P13");
  EXPECT_EQ(w().BattlePhase, 90);
  EXPECT_EQ(buttons(), "-- --- C4 -- -- stamina");  // match over: only 精算
  EXPECT_EQ(fight_timers(), "");
  EXPECT_EQ(wt("T1"), kCheer);
}

struct MoveCase {
  const char* name;
  const char* label;
  const char* before;
  int outcome;
  const char* after_finale;
  int phase;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
struct Move : Wrestling, ::testing::WithParamInterface<MoveCase> {};

TEST_P(Move, FinaleTakesTwoAndTheEngineClampsAndEnds) {
  const MoveCase& c = GetParam();
  stake_and_set(c.label, c.before);
  draws(c.outcome);
  click("Form7", "C1");
  game.advance(4799);  // the finale, 600 ms after the outcome tick
  EXPECT_EQ(wt(c.label), c.after_finale);
  EXPECT_EQ(w().BattlePhase, c.label == std::string("Label3") ? 41 : 31);
  EXPECT_EQ(fight_timers(), "Timer1 ");
  EXPECT_FALSE(wv("C4"));
  game.advance(299);
  EXPECT_EQ(wt(c.label), c.after_finale);
  game.advance(1);
  EXPECT_EQ(wt(c.label), "0");
  EXPECT_EQ(w().BattlePhase, c.phase);
  EXPECT_EQ(buttons(), "-- --- C4 -- -- stamina");
  EXPECT_EQ(fight_timers(), "");
}

INSTANTIATE_TEST_SUITE_P(
    WrestlingMoves, Move,
    ::testing::Values(MoveCase{"LuciaAt1", "Label3", "1", 4000, "-1", 100},
                      MoveCase{"SophieAt1", "Label5", "1", 5000, "-1", 90},
                      MoveCase{"LuciaAt2", "Label3", "2", 4999, "0", 100},
                      MoveCase{"SophieAt2", "Label5", "2", 5500, "0", 90}),
    [](const auto& info) { return std::string(info.param.name); });

// Whole matches: after every event at most one fight timer runs and at most
// one frame shows, and T1 changes only on a click or a chain's finale.
TEST_F(Wrestling, WholeMatchesKeepOneTimerAndOneFrame) {
  enter("1000");
  bool clicking = false;
  std::string last_t1 = wt("T1");
  int events = 0;
  game.set_on_event([&] {
    ++events;
    const std::string timers = fight_timers();
    EXPECT_LE(std::count(timers.begin(), timers.end(), ' '), 1) << timers << " at " << game.now();
    EXPECT_EQ(frames().find(' '), std::string::npos) << frames() << " at " << game.now();
    if (!clicking && wt("T1") != last_t1) {
      // Only a finale: it has just set 41 or 31 and handed back to the engine.
      EXPECT_TRUE(wt("T1") == kSpecial || wt("T1") == kReversal) << wt("T1");
      EXPECT_TRUE(w().BattlePhase == 41 || w().BattlePhase == 31);
      EXPECT_EQ(timers, "Timer1 ");
    }
    last_t1 = wt("T1");
  });
  auto press = [&](const char* c) {
    clicking = true;
    game.click("Form7", c);
    clicking = false;
    game.advance(1);
  };
  auto play = [&](int outcome) {
    draws(outcome);
    press("C1");
    // Every exchange opens with the cheer for the girl bet on, also over a
    // move's message from the exchange before.
    EXPECT_EQ(wt("T1"), w().BetOnLucia == 1 ? "ルシア頑張れーっ！" : "ソフィ頑張れーっ！");
    game.advance(5200);
  };

  // Match 1, on Sophie: Lucia 7 -> 5 -> 4 -> 2 -> 0, Sophie 7 -> 5 -> 4.
  input.answers.push_back("300");
  press("C3");
  for (int o : {4500, 5500, 2500, 500, 4100}) {
    play(o);
    EXPECT_EQ(buttons(), "C1 --- -- -- -- stamina");
    EXPECT_EQ(wt("Label7"), "1000");  // the stake is not taken before the settlement
  }
  play(4200);  // the special move finishes Lucia
  EXPECT_EQ(staminas(), "0/4");
  EXPECT_EQ(w().BattlePhase, 100);
  press("C4");
  EXPECT_EQ(wt("Label7"), "1600");
  EXPECT_EQ(wt("T1"), "やったー!");
  press("C5");

  // Match 2, on Lucia: seven one-point hits on Sophie.
  input.answers.push_back("1600");
  press("C2");
  for (int i = 0; i < 7; ++i) play(1500);
  EXPECT_EQ(staminas(), "7/0");
  EXPECT_EQ(w().BattlePhase, 90);
  press("C4");
  EXPECT_EQ(wt("Label7"), "4800");
  EXPECT_EQ(wt("T1"), "やったー！");
  EXPECT_GT(events, 200);
}

// --- the screen ---------------------------------------------------------------

TEST_F(Wrestling, EntryShowsTheChoosingScreen) {
  enter("500");
  EXPECT_EQ(screen(), "Form7");
  const app::FormDesc& d = w().desc();
  EXPECT_EQ(d.caption, "ギャンブル（美少女プロレス）");
  EXPECT_FALSE(d.close_box);
  EXPECT_EQ(wt("Label1"), "美　 少 　女 　プ 　ロ 　レ 　ス");
  EXPECT_EQ(wt("C2"), "ルシア");
  EXPECT_EQ(wt("C3"), "ソフィ");
  EXPECT_EQ(w()["Picture1"].picture(), "wrestling_lucia");
  EXPECT_EQ(w()["Picture2"].picture(), "wrestling_sophie");
  EXPECT_EQ(w()["P12"].picture(), "wrestling_p12");
  EXPECT_EQ(wt("Label7"), "500");
  EXPECT_EQ(wt("T1"), kPrompt);
  EXPECT_EQ(buttons(), "-- bet -- -- C6 -------");
  EXPECT_EQ(frames(), "");
  EXPECT_EQ(w().BattlePhase, 0);
}

TEST_F(Wrestling, SixStatesOfTheScreen) {
  enter("500");
  EXPECT_EQ(buttons(), "-- bet -- -- C6 -------");  // choosing
  bool box_hid_c6 = false;
  input.peek = [&](app::App&, const std::string&, const std::string&) { box_hid_c6 = !wv("C6"); };
  stake("C2", "200");
  EXPECT_TRUE(box_hid_c6);
  EXPECT_EQ(buttons(), "C1 --- -- -- -- -------");  // staked
  w()["Label5"].set_caption("1");
  draws(0);
  click("Form7", "C1");
  EXPECT_EQ(wt("T1"), "ルシア頑張れーっ！");
  EXPECT_EQ(buttons(), "-- --- -- -- -- stamina");  // exchange
  game.advance(5200);
  EXPECT_EQ(buttons(), "-- --- C4 -- -- stamina");  // match over
  click("Form7", "C4");
  EXPECT_EQ(buttons(), "-- --- -- C5 C6 stamina");  // settled
  EXPECT_EQ(frames(), "P13");  // the result frame stays until the next battle
  EXPECT_EQ(wt("Label10"), "");
  click("Form7", "C5");
  EXPECT_EQ(buttons(), "-- bet -- -- C6 -------");  // choosing again
}

struct StakeCase {
  const char* name;
  const char* money;
  const char* typed;
  bool stands;
  const char* stake_label;
  const char* t1;
};
void PrintTo(const StakeCase& c, std::ostream* os) { *os << c.name; }
struct Stakes : Wrestling, ::testing::WithParamInterface<StakeCase> {};

TEST_P(Stakes, OnBothGirls) {
  const StakeCase& c = GetParam();
  enter(c.money);
  bool box_hid_c6 = false;
  input.peek = [&](app::App&, const std::string&, const std::string&) { box_hid_c6 = !wv("C6"); };
  for (const char* girl : {"C2", "C3"}) {
    SCOPED_TRACE(girl);
    input.asked.clear();
    stake(girl, c.typed);
    ASSERT_EQ(input.asked.size(), 1u);
    EXPECT_EQ(input.asked[0].first, "掛け金を入力して下さい：単位＝円（半角で）:");
    EXPECT_EQ(input.asked[0].second, "掛け金の入力");
    EXPECT_TRUE(box_hid_c6);
    EXPECT_EQ(wt("T1"), c.t1);
    EXPECT_EQ(wt("Label10"), c.stake_label);
    EXPECT_EQ(wt("Label7"), c.money);  // the stake input never takes money
    const bool lucia = girl == std::string("C2");
    EXPECT_EQ((lucia ? w().BetOnLucia : w().BetOnSophie) == 1, c.stands);
    EXPECT_FALSE((lucia ? w().BetOnSophie : w().BetOnLucia) == 1);
    // A refusal and a Cancel alike offer the way back again.
    EXPECT_EQ(buttons(), c.stands ? "C1 --- -- -- -- -------" : "-- bet -- -- C6 -------");
    if (c.stands) break;  // the bet buttons are locked now
  }
}

INSTANTIATE_TEST_SUITE_P(
    WrestlingStakes, Stakes,
    ::testing::Values(
        StakeCase{"Valid", "500", "200", true, "200", kStartLine},
        StakeCase{"AllTheMoney", "500", "500", true, "500", kStartLine},
        StakeCase{"One", "500", "1", true, "1", kStartLine},
        StakeCase{"Fraction", "500", "2.5", true, "2.5", kStartLine},
        StakeCase{"WithYen", "500", "300円", true, "300", kStartLine},
        StakeCase{"WithABlank", "500", "3 00", true, "300", kStartLine},
        StakeCase{"AboveTheMoney", "500", "501", false, "", kRefused},
        StakeCase{"BelowOne", "500", "0.5", false, "", kRefused},
        StakeCase{"Zero", "500", "0", false, "", kRefused},
        StakeCase{"Negative", "500", "-20", false, "", kRefused},
        StakeCase{"Letters", "500", "abc", false, "", kRefused},
        StakeCase{"TooLargeForADouble", "500", "1e400", false, "", kRefused},
        StakeCase{"Cancel", "500", "", false, "", kPrompt},
        StakeCase{"NoMoney", "0", "1", false, "", kRefused}),
    [](const auto& info) { return std::string(info.param.name); });

struct SettleCase {
  const char* name;
  const char* money;
  const char* girl;
  const char* typed;
  bool lucia_wins;
  const char* money_after;
  const char* t1;
  const char* on_return;  // Label7 after the way back and a new entry
};
void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }
struct Settle : Wrestling, ::testing::WithParamInterface<SettleCase> {};

TEST_P(Settle, PaysTwiceTheStakeOrTakesIt) {
  const SettleCase& c = GetParam();
  enter(c.money);
  stake(c.girl, c.typed);
  w()[c.lucia_wins ? "Label5" : "Label3"].set_caption("1");
  exchange(c.lucia_wins ? 0 : 2000);
  EXPECT_EQ(wt("Label7"), c.money);  // the full money until the settlement
  click("Form7", "C4");
  EXPECT_EQ(wt("Label7"), c.money_after);
  EXPECT_EQ(wt("T1"), c.t1);
  EXPECT_EQ(wt("Label10"), "");
  EXPECT_FALSE(click("Form7", "C4"));  // settled once
  EXPECT_EQ(wt("Label7"), c.money_after);
  // The menu takes the settled text unchanged and brings it back as whole yen.
  click("Form7", "C6");
  EXPECT_EQ(text("Form4", "Label1"), c.money_after);
  click("Form4", "Command5");
  click("Form4", "Label7");
  EXPECT_EQ(wt("Label7"), c.on_return);
}

INSTANTIATE_TEST_SUITE_P(
    WrestlingSettlement, Settle,
    ::testing::Values(
        SettleCase{"LuciaBetLuciaWins", "500", "C2", "200", true, "900", "やったー！", "900"},
        SettleCase{"LuciaBetSophieWins", "500", "C2", "200", false, "300", "ああ・・・・。", "300"},
        SettleCase{"SophieBetSophieWins", "500", "C3", "200", false, "900", "やったー!", "900"},
        SettleCase{"SophieBetLuciaWins", "500", "C3", "200", true, "300", "ああ・・・・。", "300"},
        SettleCase{"FractionWon", "100", "C2", "10.5", true, "121", "やったー！", "121"},
        SettleCase{"FractionLost", "100", "C2", "10.5", false, "89.5", "ああ・・・・。", "90"},
        SettleCase{"AllLost", "500", "C3", "500", true, "0", "ああ・・・・。", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Leave : Wrestling, ::testing::WithParamInterface<const char*> {};

TEST_P(Leave, NextBattleAndMenuBothRestoreChoosing) {
  const std::string way = GetParam();
  enter("500");
  stake("C3", "200");
  w()["Label5"].set_caption("2");
  exchange(5000);  // the reversal ends it: Lucia won
  click("Form7", "C4");
  EXPECT_EQ(frames(), "P24");
  EXPECT_EQ(staminas(), "7/0");
  click("Form7", way);
  if (way == "C6") {
    EXPECT_EQ(screen(), "Form4");
    EXPECT_EQ(text("Form4", "Label1"), "300");
    EXPECT_EQ(M().ReturnMoney.text(), "300");
    EXPECT_TRUE(visible("Form4", "Command5"));  // the gate is closed
    click("Form4", "Command5");
    click("Form4", "Label7");
  }
  EXPECT_EQ(screen(), "Form7");
  EXPECT_EQ(buttons(), "-- bet -- -- C6 -------");
  EXPECT_EQ(frames(), "");
  EXPECT_EQ(staminas(), "7/7");
  EXPECT_EQ(wt("T1"), kPrompt);
  EXPECT_EQ(wt("Label7"), "300");
  EXPECT_EQ(w().BattlePhase, 0);
  EXPECT_TRUE(w().BetOnLucia == 0 && w().BetOnSophie == 0);
  // The next match plays from the start.
  stake("C2", "100");
  exchange(0);
  EXPECT_EQ(staminas(), "7/6");
}

INSTANTIATE_TEST_SUITE_P(WrestlingLeave, Leave, ::testing::Values("C5", "C6"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Wrestling, MenuBeforeAnyStakeHandsTheMoneyBackUnchanged) {
  enter("0");
  EXPECT_EQ(wt("Label7"), "0");
  click("Form7", "C6");
  EXPECT_EQ(text("Form4", "Label1"), "0");
  EXPECT_EQ(screen(), "Form4");
}

TEST_F(Wrestling, MusicLoopsAndEveryEntryRestartsIt) {
  to_menu();
  const std::int64_t t0 = game.now();
  click("Form4", "Label7");
  using E = app::MidiEvent;
  const std::string tune = "fight.mid";
  EXPECT_EQ(midi.events, (std::vector<E>{{t0 + 1, "Form7", "Open", tune},
                                         {t0 + 1, "Form7", "Play", tune}}));
  // The loop goes on through a match.
  stake("C2", "0");  // refused; the box does not stop the tune
  game.advance(52540);
  EXPECT_EQ(midi.events, (std::vector<E>{{t0 + 1, "Form7", "Open", tune},
                                         {t0 + 1, "Form7", "Play", tune},
                                         {t0 + 52541, "Form7", "Close", tune},
                                         {t0 + 52542, "Form7", "Open", tune},
                                         {t0 + 52542, "Form7", "Play", tune}}));
  midi.events.clear();
  const std::int64_t left_at = game.now();
  click("Form7", "C6");
  EXPECT_EQ(midi.events, (std::vector<E>{{left_at, "Form7", "Close", tune}}));
  EXPECT_FALSE(w().timer("Timer14").enabled());
  EXPECT_FALSE(w().timer("Timer15").enabled());
  game.advance(200000);
  EXPECT_EQ(midi.events.size(), 1u);
  // Every entry starts the tune again from its beginning.
  midi.events.clear();
  click("Form4", "Command5");
  const std::int64_t t1 = game.now();
  click("Form4", "Label7");
  EXPECT_EQ(midi.events, (std::vector<E>{{t1 + 1, "Form7", "Open", tune},
                                         {t1 + 1, "Form7", "Play", tune}}));
}

TEST_F(Wrestling, WinningsAbove32767ComeBackWhole) {
  enter("30000");
  stake("C2", "30000");
  w()["Label5"].set_caption("1");
  exchange(0);
  click("Form7", "C4");
  EXPECT_EQ(wt("Label7"), "90000");
  click("Form7", "C6");
  EXPECT_EQ(text("Form4", "Label1"), "90000");
  click("Form4", "Command5");
  EXPECT_EQ(M().Money, 90000);
  click("Form4", "Label7");
  EXPECT_EQ(wt("Label7"), "90000");
  // And it can be staked again in full.
  stake("C3", "90000");
  EXPECT_EQ(wt("Label10"), "90000");
}

// The money ceiling of 999,999,999 yen: a won bet pays twice the stake, so
// an all-in from a third of it just reaches it; from one yen more the bet is
// refused and undone.  Three all-in bouts from a large balance once ran past
// what a double holds and lost everything to "INF".
TEST_F(Wrestling, AllInWinsStopAtTheCeilingWithEveryYen) {
  enter("333333333");
  stake("C2", "333333333");
  ASSERT_TRUE(w().BetOnLucia == 1);
  w()["Label5"].set_caption("1");
  exchange(0);
  click("Form7", "C4");
  EXPECT_EQ(wt("Label7"), "999999999");
  click("Form7", "C5");
  // A second all-in bout is refused: its win could not be paid whole.
  stake("C3", "999999999");
  EXPECT_FALSE(w().BetOnSophie == 1);
  EXPECT_EQ(wt("T1"), "配当が払いきれません。再度少女を選んで下さい。");
  EXPECT_EQ(wt("Label10"), "");
  EXPECT_TRUE(wv("C6"));
  EXPECT_FALSE(wv("C1"));
  EXPECT_EQ(wt("Label7"), "999999999");
  click("Form7", "C6");
  EXPECT_EQ(text("Form4", "Label1"), "999999999");
  click("Form4", "Command5");
  EXPECT_EQ(M().Money, game::kMoneyCeiling);
  // And the largest amount goes in and out of the wrestling unchanged.
  click("Form4", "Label7");
  EXPECT_EQ(wt("Label7"), "999999999");
  click("Form7", "C6");
  EXPECT_EQ(text("Form4", "Label1"), "999999999");
}

TEST_F(Wrestling, StakeOneYenPastWhatTheCeilingAllowsIsRefused) {
  enter("333333334");
  stake("C2", "333333334");
  EXPECT_FALSE(w().BetOnLucia == 1);
  EXPECT_EQ(wt("T1"), "配当が払いきれません。再度少女を選んで下さい。");
  stake("C2", "333333332");  // the largest that fits: 333,333,334 + 2 x that = 999,999,998
  EXPECT_TRUE(w().BetOnLucia == 1);
}

}  // namespace
