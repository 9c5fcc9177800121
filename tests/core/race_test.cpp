// The runner race on the virtual clock: odds, the start, the runners'
// movement and animation, the settlement, the series and the way back.
#include "gambling/race.h"
#include "gambling/stake_input.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/convert.h"
#include "app/decimal.h"
#include "game_fixture.h"

namespace {

using app::ScriptedRandom;
using gambling::Form6;

constexpr const char* kPrompt = "出走人を選んで下さい。（クリック）";

// The four odds tables, kOddsRow[table][runner], written out here on their own
// so that a slip in the game's copy shows.
constexpr int kOddsRow[5][6] = {
    {}, {0, 2, 3, 8, 5, 4}, {0, 3, 4, 6, 2, 8}, {0, 5, 8, 4, 3, 2}, {0, 8, 5, 2, 3, 6},
};
// First interval (ms) of movement timers 1 to 5 by the current odds table.
constexpr int kFirstTick[5][6] = {
    {}, {0, 45, 45, 20, 10, 10}, {0, 45, 30, 20, 40, 10}, {0, 10, 10, 10, 10, 10},
    {0, 10, 10, 45, 10, 10},
};

struct RaceTest : GameFixture {
  Form6& race() { return game.form<Form6>(); }

  // The next band draw of 40 lands in odds table t.
  void next_odds(int t) { random.fractions.push_back(ScriptedRandom::For(10.0f * (t - 1), 40)); }

  // From the title into the race holding `money`; the first visit draws
  // odds table `table` at load.
  void enter_race(const std::string& money, int table = 1) {
    if (!game.exists("Form4")) click("Form1", "Label3");
    form("Form4")["Label1"].set_caption(money);
    click("Form4", "Command5");
    if (!game.exists("Form6")) next_odds(table);
    click("Form4", "Label6");
  }
  // A standing bet of `stake` on runner k, then the start.
  void start_race(int k, const std::string& stake) {
    input.answers.push_back(stake);
    click("Form6", "C" + std::to_string(k));
    ASSERT_TRUE(race().BetOnRunner[k] == 1);
    click("Form6", "C6");
  }
  // Lets the race run until the settle button shows.
  void run_to_end() {
    for (int i = 0; i < 400 && !visible("Form6", "Command1"); ++i) game.advance(500);
    ASSERT_TRUE(visible("Form6", "Command1"));
  }
  // Sends the runners home in the given order, one finish tick each.
  void finish_in_order(std::array<int, 5> order) {
    for (int k : order) {
      race().RunnerPos[k] = 6400;
      for (int i = 0; i < 2000 && race().FinishPlace[k] == 0; ++i) game.advance(1);
      ASSERT_FALSE(race().FinishPlace[k] == 0) << "runner " << k;
    }
  }
  // Leaves only runner k's two timers running.
  void isolate(int k) {
    for (int n = 1; n <= 10; ++n)
      if (n != k && n != k + 5) race().timer("Timer" + std::to_string(n)).set_enabled(false);
  }
  // Runner k's position each time it changes within `ms`, with the time.
  std::vector<std::pair<std::int64_t, int>> track(int k, int ms) {
    std::vector<std::pair<std::int64_t, int>> out;
    int last = static_cast<int>(race().RunnerPos[k].number());
    for (int i = 0; i < ms; ++i) {
      game.advance(1);
      const int now = static_cast<int>(race().RunnerPos[k].number());
      if (now != last) out.emplace_back(game.now(), now);
      last = now;
    }
    return out;
  }
  // The visible frames of runner k among 1 to 9.
  std::vector<int> shown(int k) {
    std::vector<int> out;
    for (int j = 1; j <= 9; ++j)
      if (race().Frame(k, j).visible()) out.push_back(j);
    return out;
  }
  int flags_set() {
    int n = 0;
    for (int t = 1; t <= 4; ++t) n += race().OddsTableFlag[t] == 1;
    return n;
  }
  bool any_race_timer_on() {
    for (int n = 1; n <= 10; ++n)
      if (race().timer("Timer" + std::to_string(n)).enabled()) return true;
    return false;
  }
  void expect_odds_shown(int table) {
    EXPECT_EQ(flags_set(), 1);
    EXPECT_TRUE(race().OddsTableFlag[table] == 1);
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(text("Form6", "Label" + std::to_string(14 + k)),
                std::to_string(kOddsRow[table][k]))
          << "runner " << k;
  }
};

// --- the screen and its odds ---------------------------------------------------

TEST_F(RaceTest, FirstVisitLoadsMoneyPromptOneOddsTableAndRunnersAtTheGate) {
  enter_race("1234", 3);
  EXPECT_EQ(screen(), "Form6");
  EXPECT_EQ(text("Form6", "Label20"), "1234");
  EXPECT_EQ(text("Form6", "T1"), kPrompt);
  EXPECT_EQ(text("Form6", "Label29"), "1");
  expect_odds_shown(3);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(shown(k), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << k;
    EXPECT_EQ(race().Frame(k, 9).left(), 6480);
    EXPECT_EQ(race().Frame(k, 7).top(), 120 + 600 * (k - 1));
    EXPECT_TRUE(race().RunnerPos[k].is_empty());
  }
  EXPECT_EQ(race()["Image13"].left(), -120);
  EXPECT_EQ(race()["Image32"].left(), 120);
  EXPECT_FALSE(any_race_timer_on());
  for (const char* hidden : {"C6", "Command1", "C7"}) EXPECT_FALSE(visible("Form6", hidden));
  EXPECT_TRUE(visible("Form6", "Command3"));
}

TEST_F(RaceTest, DrawOddsBandsPickExactlyOneTable) {
  enter_race("100");
  const std::pair<float, int> bands[] = {{0, 1},  {9, 1},  {10, 2}, {19, 2},
                                         {20, 3}, {29, 3}, {30, 4}, {39, 4}};
  for (auto [dice, table] : bands) {
    SCOPED_TRACE(dice);
    random.fractions.push_back(ScriptedRandom::For(dice, 40));
    race().DrawOdds();
    EXPECT_DOUBLE_EQ(race().Dice.number(), dice);
    expect_odds_shown(table);
  }
}

TEST_F(RaceTest, LeavingAtOnceDrawsTheTableTheNextVisitUses) {
  enter_race("500", 1);
  next_odds(4);
  click("Form6", "Command3");
  EXPECT_EQ(text("Form4", "Label1"), "500");
  EXPECT_EQ(M().ReturnMoney.text(), "500");
  enter_race("500");
  expect_odds_shown(4);
  // The start uses it: table 4 gives runner 3 the slow first tick.
  start_race(1, "10");
  EXPECT_EQ(race().timer("Timer3").interval(), 45);
}

// --- the start -------------------------------------------------------------------

struct StartCase {
  int table, runner;
  const char* cheer;
  const char* win;  // T1 after the settlement of the won bet
};

struct RaceStart : RaceTest, ::testing::WithParamInterface<StartCase> {};

TEST_P(RaceStart, FirstIntervalsCheerTuneAndTheWinPaidByTheTable) {
  const StartCase& c = GetParam();
  enter_race("300", c.table);
  const std::int64_t t0 = game.now();
  start_race(c.runner, "30");
  Form6& f = race();
  EXPECT_EQ(f["T1"].text(), c.cheer);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(f.timer("Timer" + std::to_string(k)).interval(), kFirstTick[c.table][k]);
    EXPECT_EQ(f.timer("Timer" + std::to_string(k + 5)).interval(), 60);
  }
  EXPECT_TRUE(any_race_timer_on());
  // Nothing is usable during the race.
  for (const char* hidden : {"C6", "Command1", "C7", "Command3"}) EXPECT_FALSE(f[hidden].visible());
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(f["C" + std::to_string(k)].enabled());
  // The tune opens with the click and plays once, 1 ms later.
  const std::int64_t start = t0 + 1;  // the bet click took 1 ms
  ASSERT_EQ(midi.events.size(), 2u);
  EXPECT_EQ(midi.events[0], (app::MidiEvent{start, "Form6", "Open", "go02.mid"}));
  EXPECT_EQ(midi.events[1].command, "Play");
  EXPECT_EQ(midi.events[1].time_ms, start + 1);
  game.advance(5000);
  EXPECT_EQ(midi.events.size(), 2u);

  // The runner bet on wins: the money plus the stake times its odds.
  std::array<int, 5> order{c.runner};
  for (int k = 1, i = 1; k <= 5; ++k)
    if (k != c.runner) order[i++] = k;
  finish_in_order(order);
  click("Form6", "Command1");
  EXPECT_EQ(text("Form6", "T1"), c.win);
  EXPECT_EQ(text("Form6", "Label20"), app::CStr(300.0 + 30.0 * kOddsRow[c.table][c.runner]));
  EXPECT_EQ(flags_set(), 0);
}

constexpr const char* kCheers[] = {
    "",
    "ハシバミくーん！愛してるわー！頑張ってー！",
    "ツヅラくん！ファイト！ファイト！",
    "頑張って！カザミネくーん！ファイトよーっ！",
    "負けないでー！ホリゴメくーん！",
    "頑張るのよー！ノギワくーん！",
};

INSTANTIATE_TEST_SUITE_P(
    Tables, RaceStart,
    ::testing::Values(
        StartCase{1, 1, kCheers[1], "やりましたね！"},
        StartCase{2, 1, kCheers[1], "うーん、さすが！"},
        StartCase{3, 1, kCheers[1], "おおっ！スゴイ！！"},
        StartCase{4, 1, kCheers[1], "バンザーイ！"},
        StartCase{1, 2, kCheers[2], "やったあ！"},
        StartCase{2, 2, kCheers[2], "ナイス！"},
        StartCase{3, 2, kCheers[2], "いや～、こりゃスゴイ！"},
        StartCase{4, 2, kCheers[2], "おめでとうございます！"},
        StartCase{1, 3, kCheers[3], "よっしゃ！"},
        StartCase{2, 3, kCheers[3], "ええで！ええで！ええで～～～！"},
        StartCase{3, 3, kCheers[3], "お見事！"},
        StartCase{4, 3, kCheers[3], "う～ん、お見事！"},
        StartCase{1, 4, kCheers[4], "わおっ！"},
        StartCase{2, 4, kCheers[4], "う～ん、見事ですね！"},
        StartCase{3, 4, kCheers[4], "あんたはエライ！"},
        StartCase{4, 4, kCheers[4], "あんたが大将！"},
        StartCase{1, 5, kCheers[5], "なんと！４倍ですよ！はい！喜んで、喜んで！"},
        StartCase{2, 5, kCheers[5], "やったぜベイビー！（古いっ！）"},
        StartCase{3, 5, kCheers[5], "いやー、よかったですね！"},
        StartCase{4, 5, kCheers[5], "Congratulations!"}));

// --- at the gate -----------------------------------------------------------------

TEST_F(RaceTest, GateHandshakeLeavesOnTheThirdMovementTick) {
  enter_race("300", 3);  // every first movement interval is 10 ms
  const std::int64_t t0 = game.now();
  start_race(1, "1");
  const std::int64_t start = t0 + 1;
  Form6& f = race();

  game.advance(start + 10 - game.now());  // movement tick 1
  EXPECT_TRUE(f.StartStep[1] == 1);
  EXPECT_TRUE(f.StartPose[1] == 0);
  game.advance(50);  // animation tick 1 at 60 ms: the crouch
  EXPECT_EQ(shown(1), (std::vector<int>{1}));
  EXPECT_TRUE(f.StartPose[1] == 1);
  game.advance(1000);  // movement tick 2 (1010) and animation tick 2 (1060): set
  EXPECT_EQ(shown(1), (std::vector<int>{2}));
  EXPECT_TRUE(f.StartPose[1] == 2);
  EXPECT_TRUE(f.RunnerPos[1] == 0);

  auto moves = track(1, 1000);  // movement tick 3 at 2010 leaves the gate
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.front(), (std::pair<std::int64_t, int>{start + 2010, 100}));
  EXPECT_TRUE(f.StartStep[1] == 2);
  EXPECT_EQ(f.Frame(1, 1).left(), 0) << "the picture trails the position by one tick";
  game.advance(start + 3010 - game.now());  // tick 4: shows 100 and makes the first step
  EXPECT_EQ(f.Frame(1, 7).left(), 100);
  EXPECT_GT(f.RunnerPos[1].number(), 100);
  EXPECT_EQ(f.timer("Timer1").interval(), 100);
}

TEST_F(RaceTest, RunnerWithoutTheSetPoseWaitsAtTheGate) {
  enter_race("300", 3);
  start_race(2, "1");
  race().timer("Timer7").set_enabled(false);  // runner 2's animation
  game.advance(10000);
  EXPECT_TRUE(race().RunnerPos[2] == 0);
  EXPECT_TRUE(race().StartStep[2] == 1);
  EXPECT_EQ(race().timer("Timer2").interval(), 1000);
}

// --- falls and the finish ----------------------------------------------------------

TEST_F(RaceTest, LandingOnAFallPointCostsAPauseAndPassingOverCostsNothing) {
  enter_race("300", 3);
  start_race(1, "1");
  game.advance(3100);  // every runner is running now
  isolate(1);
  Form6& f = race();

  // Land exactly on 1150: +15 from 1135.
  f.RunnerPos[1] = 1135;
  random.fractions.push_back(ScriptedRandom::For(0, 30));
  auto moves = track(1, 2500);
  ASSERT_GE(moves.size(), 3u);
  EXPECT_EQ(moves[0].second, 1150);
  EXPECT_EQ(moves[1].second, 1250) << "a fall moves on by 100";
  EXPECT_EQ(moves[1].first - moves[0].first, 1100) << "one 100 ms tick, then 1000 ms down";
  EXPECT_EQ(moves[2].first - moves[1].first, 1000) << "another 1000 ms before running on";
  EXPECT_EQ(moves[2].second, 1265);

  // Pass over 1150 without landing: 1120 + 70 = 1190, then on every 100 ms.
  f.RunnerPos[1] = 1120;
  game.advance(100);  // one tick has taken the new position through
  f.RunnerPos[1] = 1120;
  random.fractions.push_back(ScriptedRandom::For(25, 30));
  moves = track(1, 300);
  ASSERT_GE(moves.size(), 3u);
  EXPECT_EQ(moves[0].second, 1190);
  EXPECT_EQ(moves[1].first - moves[0].first, 100);
  EXPECT_EQ(moves[2].first - moves[1].first, 100);
  EXPECT_TRUE(f.FallStep[1] == 0);
}

TEST_F(RaceTest, FallShowsTheFallenFrameThenTheCrouchOneSecondEach) {
  enter_race("300", 3);
  start_race(1, "1");
  game.advance(3100);
  isolate(1);
  race().timer("Timer1").set_enabled(false);  // hold the runner still
  Form6& f = race();
  f.RunnerPos[1] = 2300;
  for (int i = 0; i < 60 && !f.Frame(1, 6).visible(); ++i) game.advance(1);
  EXPECT_EQ(shown(1), (std::vector<int>{6}));
  EXPECT_EQ(f.timer("Timer6").interval(), 1000);
  game.advance(999);
  EXPECT_EQ(shown(1), (std::vector<int>{6}));
  game.advance(1);
  EXPECT_EQ(shown(1), (std::vector<int>{1}));
  f.RunnerPos[1] = 2301;
  game.advance(1000);
  EXPECT_EQ(f.timer("Timer6").interval(), 60);
  EXPECT_NE(shown(1), (std::vector<int>{1}));
}

TEST_F(RaceTest, FinishAtExactly6400AndBeyond) {
  const std::pair<int, int> cases[] = {{6385, 0}, {6380, 25}};  // +15 -> 6400, +70 -> 6450
  for (auto [from, dice] : cases) {
    SCOPED_TRACE(from);
    if (game.exists("Form6")) {
      race().Command1_Click();
      click("Form6", "C7");
    } else {
      enter_race("300", 3);
    }
    start_race(1, "1");
    game.advance(3100);
    isolate(1);
    Form6& f = race();
    f.RunnerPos[1] = from;
    random.fractions.push_back(ScriptedRandom::For(static_cast<float>(dice), 30));
    auto moves = track(1, 100);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_GE(moves[0].second, 6400);
    EXPECT_TRUE(f.FinishPlace[1] == 0);
    const std::int64_t reached = moves[0].first;
    game.advance(reached + 100 - game.now());  // the finish tick
    EXPECT_TRUE(f.FinishPlace[1] == 1);
    EXPECT_EQ(text("Form6", "Label1"), "1");
    EXPECT_EQ(shown(1), (std::vector<int>{8, 9})) << "winner frame; frame 8 draws nothing";
    EXPECT_EQ(f.Frame(1, 7).left(), 6480);
    EXPECT_FALSE(f.timer("Timer1").enabled());
    EXPECT_FALSE(f.timer("Timer6").enabled());
    // The other four never finish here: no settle button.
    EXPECT_FALSE(visible("Form6", "Command1"));
    for (int k = 2; k <= 5; ++k) f.timer("Timer" + std::to_string(k)).set_enabled(true);
    finish_in_order({2, 3, 4, 5, 1});
    EXPECT_TRUE(visible("Form6", "Command1"));
  }
}

TEST_F(RaceTest, WholeRaceGivesDistinctPlacesAndSettleOnlyAtTheFifthFinish) {
  enter_race("300", 1);
  start_race(3, "1");
  // Every step +15: runners 4 and 5 (10 ms) finish in the same tick cycle,
  // as do 1 and 2 (45 ms).
  ASSERT_FALSE(midi.events.empty());
  const std::int64_t start = midi.events.front().time_ms;  // the tune opens with the start
  int finished = 0;
  std::array<std::int64_t, 6> home{};
  for (int ms = 0; ms < 200000 && finished < 5; ++ms) {
    game.advance(1);
    int now = 0;
    for (int k = 1; k <= 5; ++k) {
      now += race().FinishPlace[k].number() > 0;
      if (home[k] == 0 && race().FinishPlace[k].number() > 0) home[k] = game.now();
    }
    if (now != finished) {
      finished = now;
      EXPECT_EQ(visible("Form6", "Command1"), finished == 5) << finished;
    }
  }
  ASSERT_EQ(finished, 5);
  EXPECT_EQ(home[4], home[5]);
  EXPECT_EQ(home[1], home[2]);
  // The longest race the timers allow: the slowest first tick, the smallest
  // step each time, a fall on every fall point.  The race tune
  // (assets/music/go02.abc, script/measure-tunes) is written to outlast it.
  EXPECT_EQ(home[1] - start, 51'745);
  EXPECT_FALSE(any_race_timer_on());
  const char* places[] = {"", "4", "5", "3", "1", "2"};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(text("Form6", "Label" + std::to_string(k)), places[k]) << k;
    const std::vector<int> expected = k == 4 ? std::vector<int>{8, 9} : std::vector<int>{7, 8};
    EXPECT_EQ(shown(k), expected) << k;
    EXPECT_EQ(race().Frame(k, 7).left(), 6480);
  }
}

// --- one animation tick --------------------------------------------------------------

TEST_F(RaceTest, AnimationTickByZoneAndCounter) {
  struct Row {
    int pos, run, fall, start;  // the runner's values before the tick
    std::vector<int> shown;     // visible frames (1-9) after it; the reset left {7}
    int interval;               // 777: the tick wrote none
    bool enabled;
    int run_after, fall_after, start_after;
  };
  const Row rows[] = {
      {0, 0, 0, 0, {1}, 1000, true, 0, 0, 1},       // the crouch hides the bent-over frame
      {99, 0, 0, 1, {2}, 1000, true, 0, 0, 2},      // the set pose
      {50, 0, 0, 2, {7}, 1000, true, 0, 0, 2},      // set already: only the interval
      {100, 0, 0, 2, {3}, 60, true, 1, 0, 2},       // the first running tick
      {1149, 2, 0, 2, {5}, 60, true, 3, 0, 2},
      {1150, 0, 0, 2, {6}, 1000, true, 0, 1, 2},    // fallen
      {1150, 0, 1, 2, {1}, 1000, true, 0, 0, 2},    // counter at 1: getting up first
      {1151, 3, 0, 2, {4}, 60, true, 4, 0, 2},
      {2300, 1, 0, 2, {6}, 1000, true, 1, 1, 2},    // a fall leaves the run counter
      {2301, 1, 0, 2, {4}, 60, true, 2, 0, 2},
      {3450, 0, 0, 2, {6}, 1000, true, 0, 1, 2},
      {4600, 0, 1, 2, {1}, 1000, true, 0, 0, 2},
      {5750, 0, 0, 2, {6}, 1000, true, 0, 1, 2},
      {5751, 4, 0, 2, {3, 8}, 60, true, 1, 0, 2},   // 4 falls through to 0
      {6399, 0, 0, 2, {3}, 60, true, 1, 0, 2},
      {6400, 2, 1, 2, {7}, 777, false, 2, 1, 2},    // finished: only switches off
      {6470, 0, 0, 0, {7}, 777, false, 0, 0, 0},
  };
  enter_race("300");
  Form6& f = race();
  void (Form6::*const tick[])() = {nullptr, &Form6::Timer6_Timer, &Form6::Timer7_Timer,
                                   &Form6::Timer8_Timer, &Form6::Timer9_Timer,
                                   &Form6::Timer10_Timer};
  int i = 0;
  for (const Row& r : rows) {
    const int k = 1 + i++ % 5;  // each runner's own timer in turn
    SCOPED_TRACE(testing::Message() << "runner " << k << " at " << r.pos);
    f.RaceReset();
    f.RunnerPos[k] = r.pos;
    f.RunFrame[k] = r.run;
    f.FallPose[k] = r.fall;
    f.StartPose[k] = r.start;
    app::Timer& me = f.timer("Timer" + std::to_string(k + 5));
    me.set_interval(777);
    me.set_enabled(true);
    (f.*tick[k])();
    EXPECT_EQ(shown(k), r.shown);
    EXPECT_EQ(me.interval(), r.interval);
    EXPECT_EQ(me.enabled(), r.enabled);
    EXPECT_TRUE(f.RunFrame[k] == r.run_after);
    EXPECT_TRUE(f.FallPose[k] == r.fall_after);
    EXPECT_TRUE(f.StartPose[k] == r.start_after);
    EXPECT_TRUE(f.RunnerPos[k] == r.pos) << "the animation never moves a runner";
    me.set_enabled(false);
  }
}

// --- the run cycle -----------------------------------------------------------------

TEST_F(RaceTest, RunCycleShowsThreeFourFiveFourWithTheFallThrough) {
  enter_race("300", 3);
  start_race(1, "1");
  game.advance(2100);  // runner 1 is off the gate
  isolate(1);
  Form6& f = race();
  f.timer("Timer1").set_enabled(false);
  f.RunnerPos[1] = 500;
  f.RunFrame[1] = app::Variant();
  std::vector<int> seen;
  for (int i = 0; i < 8; ++i) {
    game.advance(60);
    for (int j : {3, 4, 5})
      if (f.Frame(1, j).visible()) seen.push_back(j);
    EXPECT_FALSE(f.Frame(1, 1).visible() || f.Frame(1, 2).visible() || f.Frame(1, 6).visible() ||
                 f.Frame(1, 7).visible());
    if (i == 4) {
      // Counter 4 showed the empty frame 8 and fell through to row 0 at once.
      EXPECT_EQ(shown(1), (std::vector<int>{3, 8}));
      EXPECT_TRUE(f.RunFrame[1] == 1);
    }
  }
  EXPECT_EQ(seen, (std::vector<int>{3, 4, 5, 4, 3, 4, 5, 4}));
}

// --- the first race after the load runs as a race after a reset --------------------

TEST_F(RaceTest, FirstRaceAfterLoadRunsLikeOneAfterAReset) {
  struct Result {
    std::int64_t settle_after;
    std::array<std::string, 5> places;
    bool operator==(const Result&) const = default;
  };
  auto one_race = [&] {
    const std::int64_t t0 = game.now();
    start_race(2, "1");
    run_to_end();
    Result r{game.now() - t0, {}};
    for (int k = 1; k <= 5; ++k) r.places[k - 1] = text("Form6", "Label" + std::to_string(k));
    click("Form6", "Command1");
    return r;
  };
  enter_race("300", 2);
  ASSERT_TRUE(race().StartPose[1].is_empty() && race().RunFrame[3].is_empty());
  const Result first = one_race();
  next_odds(2);
  click("Form6", "C7");
  ASSERT_TRUE(race().StartPose[1].is_number());
  EXPECT_EQ(shown(1), (std::vector<int>{7}));
  const Result second = one_race();
  EXPECT_EQ(first, second);
}

// --- settlement ------------------------------------------------------------------

TEST_F(RaceTest, WinPaysTheMoneyPlusStakeTimesOdds) {
  enter_race("1000", 1);
  start_race(3, "100");
  EXPECT_EQ(text("Form6", "T1"), "頑張って！カザミネくーん！ファイトよーっ！");
  finish_in_order({3, 1, 2, 4, 5});
  EXPECT_EQ(text("Form6", "Label20"), "1000") << "nothing is taken before the settlement";
  click("Form6", "Command1");
  EXPECT_EQ(text("Form6", "Label20"), "1800");
  EXPECT_EQ(text("Form6", "T1"), "よっしゃ！");
  EXPECT_EQ(text("Form6", "Label21"), "");
  EXPECT_EQ(flags_set(), 0);
  EXPECT_EQ(midi.events.back().command, "Close");
  EXPECT_TRUE(visible("Form6", "C7"));
  EXPECT_TRUE(visible("Form6", "Command3"));
  EXPECT_FALSE(click("Form6", "Command1")) << "one settlement per race";
  EXPECT_EQ(text("Form6", "Label20"), "1800");
}

TEST_F(RaceTest, LossTakesTheStake) {
  enter_race("1000", 1);
  start_race(3, "100");
  finish_in_order({1, 3, 2, 4, 5});
  click("Form6", "Command1");
  EXPECT_EQ(text("Form6", "Label20"), "900");
  EXPECT_EQ(text("Form6", "T1"), "あらららら・・・・。");
  EXPECT_EQ(flags_set(), 0);
  EXPECT_TRUE(visible("Form6", "C7"));
}

TEST_F(RaceTest, AllInLossIsGameOverWithOnlyTheWayBack) {
  enter_race("500", 1);
  start_race(5, "500");
  finish_in_order({1, 2, 3, 4, 5});
  click("Form6", "Command1");
  EXPECT_EQ(text("Form6", "Label20"), "0");
  EXPECT_EQ(text("Form6", "T1"), "あれ？お金が無くなっちゃいましたねえ。ゲームオーバーです。");
  EXPECT_FALSE(visible("Form6", "C7"));
  EXPECT_TRUE(visible("Form6", "Command3"));
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(enabled("Form6", "C" + std::to_string(k)));
  click("Form6", "Command3");
  EXPECT_EQ(text("Form4", "Label1"), "0");
}

TEST_F(RaceTest, FractionalMoneyLossLeavesTheFractionAndGoesOn) {
  enter_race("1000", 1);
  race()["Label20"].set_caption("100.5");
  start_race(2, "100");
  finish_in_order({1, 2, 3, 4, 5});
  click("Form6", "Command1");
  EXPECT_EQ(text("Form6", "Label20"), "0.5");
  EXPECT_EQ(text("Form6", "T1"), "あらららら・・・・。");
  EXPECT_TRUE(visible("Form6", "C7"));
}

TEST_F(RaceTest, FractionalStakeRoundTripsToTheMenuAndRoundsHalfToEven) {
  enter_race("1001", 1);
  start_race(1, "100.5");
  EXPECT_EQ(text("Form6", "Label21"), "100.5");
  finish_in_order({2, 1, 3, 4, 5});
  click("Form6", "Command1");
  EXPECT_EQ(text("Form6", "Label20"), "900.5");
  click("Form6", "Command3");
  EXPECT_EQ(screen(), "Form4");
  EXPECT_EQ(text("Form4", "Label1"), "900.5");
  click("Form4", "Command5");
  EXPECT_EQ(M().Money, 900);
  click("Form4", "Label6");
  EXPECT_EQ(text("Form6", "Label20"), "900");
}

TEST_F(RaceTest, WinAbove32767ReachesTheMenuWhole) {
  enter_race("30000", 1);
  start_race(3, "30000");
  finish_in_order({3, 1, 2, 4, 5});
  click("Form6", "Command1");
  EXPECT_EQ(text("Form6", "Label20"), "270000");
  click("Form6", "Command3");
  EXPECT_EQ(text("Form4", "Label1"), "270000");
  click("Form4", "Command5");
  EXPECT_EQ(M().Money, 270000);
  click("Form4", "Label6");
  EXPECT_EQ(text("Form6", "Label20"), "270000");
  EXPECT_FALSE(game.ended());
}

// --- the money ceiling ---------------------------------------------------------
// 999,999,999 yen, and no money text longer than nine characters: the most
// every money label shows whole.  Every yen of it is kept.

constexpr const char* kCeiling = "999999999";

TEST_F(RaceTest, AllInWinAtOddsEightReachesTheCeilingWholeAndGoesRoundTheMenu) {
  enter_race("111111111", 1);  // runner 3 pays 8 times: 9 x 111,111,111
  start_race(3, "111111111");
  finish_in_order({3, 1, 2, 4, 5});
  click("Form6", "Command1");
  EXPECT_EQ(text("Form6", "Label20"), kCeiling);
  click("Form6", "Command3");
  EXPECT_EQ(text("Form4", "Label1"), kCeiling);
  click("Form4", "Command5");
  EXPECT_EQ(M().Money, game::kMoneyCeiling);
  click("Form4", "Label6");
  EXPECT_EQ(text("Form6", "Label20"), kCeiling);
  // At the ceiling any win would pass it: even one yen at odds 2 is refused.
  input.answers.push_back("1");
  click("Form6", "C1");
  EXPECT_FALSE(race().BetOnRunner[1] == 1);
  EXPECT_EQ(text("Form6", "Label20"), kCeiling);
}

TEST_F(RaceTest, StakeWhoseSettlementTheLabelsCantShowIsRefusedAndUndone) {
  enum Verdict { kStands, kPastCeiling, kTooFine };
  struct Row {
    std::string money, stake;
    int runner;  // table 1: odds 2, 3, 8, 5, 4
    Verdict verdict;
  };
  const Row rows[] = {
      {"111111111", "111111111", 3, kStands},       // 9 x money: the ceiling itself
      {"111111112", "111111112", 3, kPastCeiling},  // one yen more all-in: 8 yen over
      {"111111112", "111111110", 3, kStands},       // the largest stake that still fits
      {"111111112", "111111111", 3, kPastCeiling},  // one yen of stake more
      {"333333333", "333333333", 1, kStands},       // odds 2, all-in: the ceiling
      {"999999999", "1", 1, kPastCeiling},          // at the ceiling
      {"999999997", "1", 1, kStands},               // odds 2: just the ceiling
      {"9999996", "1.5", 1, kStands},               // loses to 9999994.5: nine characters
      {"99999996", "1.5", 1, kTooFine},             // would lose to 99999994.5: ten
      {"999999996", "1.5", 1, kTooFine},  // the win fits, the loss's fraction doesn't
      {"500", "2.25", 1, kStands},
      {"500", "1.2345678", 1, kTooFine},  // 498.7654322
      {"500", "1.25E2", 1, kStands},      // 125, however it is typed
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.money + " / " + r.stake);
    enter_race(r.money, 1);
    input.answers.push_back(r.stake);
    click("Form6", "C" + std::to_string(r.runner));
    EXPECT_EQ(race().BetOnRunner[r.runner] == 1, r.verdict == kStands);
    EXPECT_EQ(text("Form6", "Label20"), r.money);
    const gambling::StakeRefusals& says = gambling::kRaceRefusals[r.runner - 1];
    if (r.verdict == kStands) {
      EXPECT_LE(text("Form6", "Label21").size(), game::kMoneyTextLength);
    } else {
      EXPECT_EQ(text("Form6", "T1"),
                std::string(r.verdict == kPastCeiling ? says.above_ceiling : says.too_fine));
      EXPECT_EQ(text("Form6", "Label21"), "");
      EXPECT_FALSE(visible("Form6", "C6"));
      EXPECT_TRUE(visible("Form6", "Command3"));
      for (int k = 1; k <= 5; ++k) EXPECT_TRUE(enabled("Form6", "C" + std::to_string(k)));
    }
    race().RaceReset();  // open the bet again, and back to the menu for the next row
    race()["Command3"].set_visible(true);
    ASSERT_TRUE(click("Form6", "Command3"));
  }
}

// Every bet that stands settles, won or lost, into a money text the labels
// show: a sweep of stakes over money near the ceiling and with fractions.
TEST_F(RaceTest, EverySettlementOfAStandingBetFitsTheLabels) {
  int stood = 0;
  for (const char* money : {"999999999", "999999990", "111111111", "9999999.5", "1234567.5", "100"})
    for (const char* stake : {"1", "1.5", "2.25", "99", "111111111", "1234567", "9999999.5"})
      for (int runner : {1, 3}) {
        SCOPED_TRACE(std::string(money) + " / " + stake + " on " + std::to_string(runner));
        enter_race(money, 1);
        input.answers.push_back(stake);
        click("Form6", "C" + std::to_string(runner));
        if (race().BetOnRunner[runner] == 1) {
          ++stood;
          for (bool win : {true, false}) {
            race().FinishPlace[runner] = win ? 1 : 2;
            race().OddsTableFlag[1] = 1;
            race().Command1_Click();
            const auto settled = app::Decimal::Parse(text("Form6", "Label20"));
            ASSERT_TRUE(settled) << text("Form6", "Label20");
            EXPECT_TRUE(game::MoneyFits(*settled))
                << text("Form6", "Label20");
            EXPECT_LE(text("Form6", "Label20").size(), game::kMoneyTextLength);
          }
        }
        race().RaceReset();
        race()["Command3"].set_visible(true);
        ASSERT_TRUE(click("Form6", "Command3"));
      }
  EXPECT_GT(stood, 20);
}

// --- the series and the way back ----------------------------------------------------

TEST_F(RaceTest, SeriesOfFifteenRacesThenGoodbye) {
  enter_race("1000", 1);
  for (int n = 1; n <= 15; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(text("Form6", "Label29"), std::to_string(n));
    EXPECT_EQ(text("Form6", "T1"),
              n == 15 ? "いよいよ次がラストのレースです。出走人を選んで下さい。" : kPrompt);
    start_race(1 + n % 5, "1");
    run_to_end();
    click("Form6", "Command1");
    if (n < 15) {
      click("Form6", "C7");
      EXPECT_FALSE(visible("Form6", "Command3"));
      EXPECT_FALSE(visible("Form6", "C7"));
      for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(text("Form6", "Label" + std::to_string(k)), "");
        EXPECT_EQ(shown(k), (std::vector<int>{7}));
        EXPECT_EQ(race().Frame(k, 3).left(), 0);
        EXPECT_TRUE(enabled("Form6", "C" + std::to_string(k)));
      }
      EXPECT_EQ(flags_set(), 1);
    }
  }
  const std::string money = text("Form6", "Label20");
  click("Form6", "C7");
  EXPECT_EQ(text("Form6", "Label28") + text("Form6", "Label29") + text("Form6", "Label30"),
            "さようなら");
  EXPECT_EQ(text("Form6", "T1"), "以上で全てのレースが終了しました。お疲れ様でした。");
  EXPECT_FALSE(visible("Form6", "C7"));
  EXPECT_TRUE(visible("Form6", "Command3"));
  EXPECT_NE(text("Form6", "Label1"), "") << "race 15's places stay";
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(enabled("Form6", "C" + std::to_string(k)));

  click("Form6", "Command3");
  EXPECT_EQ(text("Form4", "Label1"), money);
  click("Form4", "Command5");
  click("Form4", "Label6");
  EXPECT_EQ(text("Form6", "Label28") + text("Form6", "Label29") + text("Form6", "Label30"),
            "第1レース");
  EXPECT_EQ(text("Form6", "T1"), kPrompt);
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(enabled("Form6", "C" + std::to_string(k)));
  EXPECT_TRUE(visible("Form6", "Command3"));
}

TEST_F(RaceTest, LeavingAfterRaceFourStartsAtRaceOneNextTime) {
  enter_race("1000", 1);
  for (int n = 1; n <= 4; ++n) {
    start_race(2, "10");
    run_to_end();
    click("Form6", "Command1");
    if (n < 4) click("Form6", "C7");
  }
  EXPECT_EQ(text("Form6", "Label29"), "4");
  next_odds(3);
  click("Form6", "Command3");
  // The hidden screen is ready for race 1.
  Form6& f = race();
  EXPECT_FALSE(any_race_timer_on());
  EXPECT_FALSE(f["Command1"].visible());
  EXPECT_EQ(f["Label21"].caption(), "");
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(shown(k), (std::vector<int>{7}));
    EXPECT_EQ(f.Frame(k, 9).left(), 6480);
    EXPECT_EQ(f.Frame(k, 10).left(), 6480);
    EXPECT_TRUE(f.FinishPlace[k] == 0 && f.BetOnRunner[k] == 0);
  }
  click("Form4", "Command5");
  click("Form4", "Label6");
  EXPECT_EQ(text("Form6", "Label29"), "1");
  expect_odds_shown(3);
  start_race(2, "10");
  run_to_end();
  click("Form6", "Command1");
  click("Form6", "C7");
  EXPECT_EQ(text("Form6", "Label29"), "2");
}

}  // namespace
