// The part-time job: a whole quiz through the menu, the pay claim, the return
// and its greeting, the question draw's bands, and the music loop.
#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/midi.h"
#include "dialogue/speech.h"
#include "game_fixture.h"
#include "job/job_screen.h"
#include "job/question_bank.h"
#include "job/question_draw.h"

namespace {

// The first visit's greeting in T1; kReturn replaces it after a quiz or a refused one.
const std::string kOpening = Speech({"今から英語の問題を５問解いてちょうだい。正解１問につき",
                                     "１００円のアルバイト料を払うからよろしくね。",
                                     "じゃあ「問題ボタン」をクリックしてね。"});
const std::string kReturn = Speech({"また来たのね。よほどお金に困っているようね。じゃあ今度も",
                                    "英語の問題を５問解いてちょうだい。正解１問につき１００円",
                                    "のアルバイト料を払うから。よろしくね。",
                                    "じゃあ「問題ボタン」をクリックしてね。"});

// entry is 1-based. Only four lines are copied, so the fifth row of the expected text is always
// empty.
std::string QuestionText(int q, int k, int entry) {
  const job::BankEntry& e = job::sub_bank(q, k)[static_cast<std::size_t>(entry - 1)];
  dialogue::SpeechBlock b;
  for (std::size_t i = 0; i < 4; ++i) b.lines[i] = std::string(e.lines[i]);
  return dialogue::SpeechText(b);
}

struct Job : GameFixture {
  job::Form5& job() { return game.form<job::Form5>(); }
  std::string t1() { return text("Form5", "T1"); }
  // Clicks Label5 on the menu Form4 to reach the job screen Form5.
  void enter() { click("Form4", "Label5"); }
  // The buttons of the job screen that are visible now.
  std::vector<std::string> buttons() {
    std::vector<std::string> out;
    for (const char* b : {"C1", "C2", "C3", "C4", "Command1", "Command2", "Command3"})
      if (visible("Form5", b)) out.push_back(b);
    return out;
  }
  // Forces the next question draw to right answer k, entry draw d.
  void force(int q, int k, float d) {
    random.fractions.push_back(app::ScriptedRandom::For(static_cast<float>(10 * (k - 1) + 3), 40));
    random.fractions.push_back(app::ScriptedRandom::For(d, job::sub_bank_draw_size(q, k)));
  }
  // One question: draw it as (k, entry), then press `press`.
  void question(int q, int k, int entry, int press) {
    force(q, k, static_cast<float>(10 * (entry - 1)));
    ASSERT_TRUE(click("Form5", "Command1"));
    ASSERT_EQ(t1(), QuestionText(q, k, entry));
    ASSERT_TRUE(click("Form5", "C" + std::to_string(press)));
  }
  // A whole quiz from "問　　題" to the claim; right[q-1] says whether
  // question q is answered right.
  void quiz(std::array<bool, 5> right) {
    for (int q = 1; q <= 5; ++q) {
      const int k = 1 + (q % 4);
      question(q, k, 1 + q, right[static_cast<std::size_t>(q - 1)] ? k : 1 + (k % 4));
    }
    ASSERT_EQ(buttons(), std::vector<std::string>{"Command2"});
    click("Form5", "Command2");
  }
};

TEST_F(Job, LayoutAtLoad) {
  to_menu();
  enter();
  auto& f = job();
  EXPECT_EQ(f.desc().caption, "アルバイト");
  EXPECT_EQ(f.client_width(), 6945);
  EXPECT_EQ(f.client_height(), 4485);
  EXPECT_EQ(f.desc().back, (app::Rgb{255, 192, 192}));
  EXPECT_FALSE(f.desc().close_box);
  // Every control in tab order, as the screen is first shown.
  using app::Kind;
  struct Row {
    const char* name;
    Kind kind;
    int left, top, width, height;
    const char* caption;
    bool visible;
  } rows[] = {
      {"T1", Kind::TextBox, 240, 2160, 6495, 2175, nullptr, true},
      {"C1", Kind::Button, 3120, 1560, 615, 375, "１", false},
      {"C2", Kind::Button, 3960, 1560, 615, 375, "２", false},
      {"C3", Kind::Button, 4800, 1560, 615, 375, "３", false},
      {"C4", Kind::Button, 5640, 1560, 615, 375, "４", false},
      {"Command1", Kind::Button, 3120, 960, 1455, 375, "問　　題", true},
      {"Label1", Kind::Label, 5040, 480, 495, 255, "0", false},
      {"Command2", Kind::Button, 3120, 360, 1455, 375, "バイト料請求", false},
      {"Label2", Kind::Label, 5520, 480, 255, 255, "円", false},
      {"Command3", Kind::Button, 4800, 960, 1455, 375, "メニューに戻る", false},
      {"Picture1", Kind::PictureBox, 480, 120, 2175, 1815, nullptr, true},
      {"MMControl1", Kind::Media, 3000, 0, 2760, 330, nullptr, false},
  };
  const auto& stored = f.desc().controls;
  // Only the first twelve stored entries are checked, in order, so their tab order is pinned but
  // more entries may follow.
  ASSERT_GE(stored.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.name);
    EXPECT_EQ(stored[i].name, r.name);  // tab order
    if (r.kind == Kind::Media) {  // the multimedia control is no Control: its stored entry
      const app::ControlDesc& d = stored[i];
      EXPECT_EQ(d.kind, r.kind);
      EXPECT_EQ((std::array{d.left, d.top, d.width, d.height}),
                (std::array{r.left, r.top, r.width, r.height}));
      EXPECT_FALSE(d.visible);
      continue;
    }
    const app::Control& c = f[r.name];
    EXPECT_EQ(c.kind(), r.kind);
    EXPECT_EQ((std::array{c.left(), c.top(), c.width(), c.height()}),
              (std::array{r.left, r.top, r.width, r.height}));
    if (r.caption) {
      EXPECT_EQ(c.caption(), r.caption);
    }
    EXPECT_EQ(c.visible(), r.visible);
    EXPECT_TRUE(c.enabled());
  }
  EXPECT_TRUE(f["T1"].desc().multiline);
  for (const char* l : {"Label1", "Label2"}) {
    EXPECT_EQ(f[l].desc().back, (app::Rgb{255, 255, 255})) << l;
    EXPECT_FALSE(f[l].desc().font.has_value()) << l;  // the default font
  }
  EXPECT_EQ(f["Label1"].desc().align, app::Align::Left);
  EXPECT_EQ(f["Label2"].desc().align, app::Align::Center);
  EXPECT_EQ(f["Picture1"].picture(), "job_host");
  // Both timers are stored disabled; the menu's choice enables the start timer.
  EXPECT_EQ(f.timer("Timer1").interval(), 1);
  EXPECT_EQ(f.timer("Timer2").interval(), 56700);
  for (const auto& d : stored) {
    if (d.kind == Kind::Timer) {
      EXPECT_FALSE(d.enabled) << d.name;
    }
  }
  EXPECT_EQ(buttons(), std::vector<std::string>{"Command1"});
  EXPECT_EQ(t1(), kOpening);
}

TEST_F(Job, WholeQuizThroughTheMenuPaysIntoTheMoneyCheck) {
  to_menu();
  enter();
  EXPECT_EQ(screen(), "Form5");
  // Question 1: drawn, shown, answered right; the answer shows nothing.
  force(1, 2, 55);
  click("Form5", "Command1");
  EXPECT_EQ(job().QuizStep, 1);
  EXPECT_EQ(job().last_entry(), 6);
  EXPECT_EQ(t1(), QuestionText(1, 2, 6));
  EXPECT_EQ(buttons(), (std::vector<std::string>{"C1", "C2", "C3", "C4"}));
  click("Form5", "C2");
  EXPECT_EQ(job().QuizStep, 2);
  EXPECT_EQ(t1(), QuestionText(1, 2, 6));
  EXPECT_EQ(buttons(), std::vector<std::string>{"Command1"});
  EXPECT_FALSE(visible("Form5", "Label1"));
  // Questions 2 to 5: wrong, right, wrong, right.
  question(2, 4, 30, 3);
  question(3, 1, 1, 1);
  question(4, 3, 17, 4);
  question(5, 2, 21, 2);
  EXPECT_EQ(job().QuizStep, 9);
  EXPECT_EQ(job().CorrectCount, 3);
  EXPECT_EQ(buttons(), std::vector<std::string>{"Command2"});
  EXPECT_EQ(t1(), QuestionText(5, 2, 21));
  EXPECT_EQ(random.reseeds, 10);  // two reseeds per question

  // The claim only sets PendingPay. The menu's money still reads 0 until Command5 there moves the
  // pay into Money and clears PendingPay.
  click("Form5", "Command2");
  EXPECT_EQ(buttons(), std::vector<std::string>{"Command3"});
  EXPECT_TRUE(visible("Form5", "Label1"));
  EXPECT_TRUE(visible("Form5", "Label2"));
  EXPECT_EQ(text("Form5", "Label1"), "300");
  EXPECT_EQ(M().PendingPay, 300);
  EXPECT_EQ(t1(), Speech({"バイト料は３００円よ。ま、あまり大した英語力じゃないわね。",
                          "もうちょっと頑張ってね。"}));

  click("Form5", "Command3");
  EXPECT_EQ(screen(), "Form4");
  EXPECT_TRUE(visible("Form4", "Command5"));
  EXPECT_EQ(text("Form4", "Label1"), "0");
  click("Form4", "Command5");
  EXPECT_EQ(text("Form4", "Label1"), "300");
  EXPECT_EQ(M().Money, 300);
  EXPECT_EQ(M().PendingPay, 0);
}

// A quiz pays at most 500 yen: from 999,999,500 yen on it could carry the
// money past the ceiling, so the host sets none and offers the way back.
TEST_F(Job, NoQuizWhosePayCouldPassTheCeiling) {
  click("Form1", "Label3");
  // 999,999,499 + 500 reaches 999,999,999 exactly, so only that row gets a quiz. The other two are
  // refused with QuizStep still 0.
  for (const char* money : {"999999499", "999999500", "999999999"}) {
    SCOPED_TRACE(money);
    const bool fits = std::string(money) == "999999499";
    // The sum is planted by writing the menu's Label1, and Command5 is shown so it can be clicked.
    form("Form4")["Label1"].set_caption(money);
    form("Form4")["Command5"].set_visible(true);
    click("Form4", "Command5");
    enter();
    ASSERT_TRUE(click("Form5", "Command1"));
    if (!fits) {
      EXPECT_EQ(t1(), Speech({"あら、あなたの所持金はもう上限いっぱいよ。",
                              "これ以上はバイト料を払えないわ。お金を使ってから、また来てね。"}));
      EXPECT_EQ(buttons(), std::vector<std::string>{"Command3"});
      EXPECT_EQ(job().QuizStep.number(), 0);
      click("Form5", "Command3");
      EXPECT_EQ(t1(), kReturn);  // the next visit opens as after a quiz
      EXPECT_EQ(buttons(), std::vector<std::string>{"Command1"});
      click("Form4", "Command5");
      EXPECT_EQ(text("Form4", "Label1"), money);
      continue;
    }
    // Five right answers: the money reaches the ceiling and no further.
    for (int q = 1; q <= 5; ++q) {
      if (q > 1) click("Form5", "Command1");
      // No draw is forced here, so the button pressed is whichever flag the draw set to 1, which
      // makes every answer right.
      click("Form5", job().AnswerFlag1 == 1   ? "C1"
                     : job().AnswerFlag2 == 1 ? "C2"
                     : job().AnswerFlag3 == 1 ? "C3"
                                              : "C4");
    }
    click("Form5", "Command2");
    click("Form5", "Command3");
    click("Form4", "Command5");
    EXPECT_EQ(text("Form4", "Label1"), "999999999");
    EXPECT_EQ(M().Money, game::kMoneyCeiling);
    form("Form4")["Command5"].set_visible(true);  // for the next row
  }
}

// Pay is 100 yen per right answer. Money adds up across visits: 500, 900, 1100, 1200, then 1200
// again.
TEST_F(Job, EveryPayHasItsRemark) {
  struct Case {
    std::array<bool, 5> right;
    const char* pay;
    std::string remark;
  } cases[] = {
      {{true, true, true, true, true}, "500",
       Speech({"バイト料は５００円よ！　つまり全問正解ね！", "スゴイ！　また来てね！"})},
      {{true, true, false, true, true}, "400",
       Speech({"バイト料は４００円よ。まあまあってとこね。", "また今度もよろしくね。"})},
      {{false, true, false, true, false}, "200",
       Speech({"バイト料は２００円よ。　つまり間違った数の方が多いってこと。", "しっかりしてよね！"})},
      {{false, false, false, false, true}, "100",
       Speech({"バイト料は１００円よ。　要するにたった１問しか正解しなかった",
               "というわけ。冗談のつもり？もっと頑張ってよね。"})},
      {{false, false, false, false, false}, "0",
       Speech({"バイト料は０円よ。ちょっとあんた、全部間違えてどうすんの？",
               "何それ？笹凪英語総合病院で診てもらったら？え？そのための",
               "お金を稼ぐためのバイトだって？なるほどね・・・。"})},
  };
  to_menu();
  int total = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pay);
    enter();
    quiz(c.right);
    EXPECT_EQ(text("Form5", "Label1"), c.pay);
    EXPECT_EQ(t1(), c.remark);
    click("Form5", "Command3");
    click("Form4", "Command5");
    total += std::stoi(c.pay);
    EXPECT_EQ(M().Money, total);
  }
}

// After a perfect quiz, the second visit opens with kReturn and the pay label hidden and back at
// 0.
TEST_F(Job, PerfectQuizThenAllWrongPaysNothingTheSecondTime) {
  to_menu();
  enter();
  quiz({true, true, true, true, true});
  EXPECT_EQ(M().PendingPay, 500);
  click("Form5", "Command3");
  click("Form4", "Command5");
  EXPECT_EQ(M().Money, 500);
  // The next quiz counts afresh from its first answer and assigns the pay.
  enter();
  EXPECT_EQ(t1(), kReturn);
  EXPECT_EQ(buttons(), std::vector<std::string>{"Command1"});
  EXPECT_EQ(text("Form5", "Label1"), "0");
  EXPECT_FALSE(visible("Form5", "Label1"));
  // All wrong answers must assign 0 to PendingPay rather than leave the earlier 500, and
  // CorrectCount must restart from 0.
  quiz({false, false, false, false, false});
  EXPECT_EQ(job().CorrectCount, 0);
  EXPECT_EQ(text("Form5", "Label1"), "0");
  EXPECT_EQ(M().PendingPay, 0);
  click("Form5", "Command3");
  click("Form4", "Command5");
  EXPECT_EQ(M().Money, 500);
}

TEST_F(Job, ReturnGreetingWaitsInTheHiddenScreenAndTheNextQuizStartsAtQuestionOne) {
  to_menu();
  enter();
  quiz({true, false, true, false, true});
  click("Form5", "Command3");
  EXPECT_FALSE(form("Form5").visible());
  EXPECT_EQ(t1(), kReturn);  // written while hidden
  click("Form4", "Command5");
  enter();
  EXPECT_EQ(t1(), kReturn);
  EXPECT_EQ(job().QuizStep, 0);
  // Draw 299 lies in band 30 (290 to 299) of a 30-entry sub-bank, so this is entry 30.
  force(1, 4, 299);
  click("Form5", "Command1");
  EXPECT_EQ(job().QuizStep, 1);
  EXPECT_EQ(t1(), QuestionText(1, 4, 30));
}

TEST_F(Job, QuestionTextHasFiveRowsAndNoLineOfAnEarlierQuestion) {
  to_menu();
  enter();
  // A question on four lines, then one on two: lines 3 and 4 come back empty.
  int four = 0, two = 0;
  // Finds the first entry of (1, 1) with a fourth line and the first of (2, 1) with an empty third
  // line, both 1-based; 0 means none was found.
  const auto bank = job::sub_bank(1, 1);
  for (std::size_t i = 0; i < bank.size(); ++i) {
    if (!four && !bank[i].lines[3].empty()) four = static_cast<int>(i) + 1;
  }
  const auto bank2 = job::sub_bank(2, 1);
  for (std::size_t i = 0; i < bank2.size(); ++i)
    if (!two && bank2[i].lines[2].empty()) two = static_cast<int>(i) + 1;
  ASSERT_TRUE(four && two);
  question(1, 1, four, 1);
  force(2, 1, static_cast<float>(10 * (two - 1)));
  click("Form5", "Command1");
  const std::string t = t1();
  EXPECT_EQ(t, QuestionText(2, 1, two));
  const auto& e = bank2[static_cast<std::size_t>(two - 1)];
  // Line 1, then two CR LF pairs before each of lines 2 to 5: eight pairs in
  // all, the last six after line 2 because lines 3 to 5 are empty.
  EXPECT_EQ(t, std::string(e.lines[0]) + "\r\n\r\n" + std::string(e.lines[1]) +
                   "\r\n\r\n\r\n\r\n\r\n\r\n");
  std::size_t pairs = 0;
  // Each search resumes past the pair just found, so each of the eight pairs is counted once.
  for (std::size_t at = t.find("\r\n"); at != std::string::npos; at = t.find("\r\n", at + 2)) ++pairs;
  EXPECT_EQ(pairs, 8u);
  EXPECT_EQ(job().question_lines().lines[4], "");
}

TEST_F(Job, DrawSetsExactlyOneFlagAndOnlyThatButtonIsRight) {
  to_menu();
  enter();
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    // Forces question k with answer k and entry draw 0, so each pass tests a different right
    // button.
    force(1 + (k - 1), k, 0);
    click("Form5", "Command1");
    auto& f = job();
    const bool flags[] = {f.AnswerFlag1 == 1, f.AnswerFlag2 == 1, f.AnswerFlag3 == 1,
                          f.AnswerFlag4 == 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(flags[i], i + 1 == k);
    click("Form5", "C" + std::to_string(k));
    EXPECT_EQ(f.CorrectCount, k);  // each right so far
    // After the answer, all four flags are cleared.
    EXPECT_TRUE(f.AnswerFlag1 == 0 && f.AnswerFlag2 == 0 && f.AnswerFlag3 == 0 &&
                f.AnswerFlag4 == 0);
  }
}

TEST(QuestionDraw, Bands) {
  struct AnswerCase {
    float dice;
    int answer;
  } answers[] = {{0, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {29, 3}, {30, 4}, {39, 4}};
  for (const auto& c : answers) EXPECT_EQ(job::AnswerOfDice(c.dice), c.answer) << c.dice;

  struct EntryCase {
    int q, k;
    float dice;
    int entry;
  } entries[] = {
      {1, 3, 0, 1},    {1, 3, 9, 1},     {1, 3, 10, 2},  {1, 3, 199, 20}, {1, 3, 200, 21},
      {1, 3, 208, 21}, {1, 1, 190, 20},  {1, 1, 199, 20}, {1, 2, 199, 20}, {1, 4, 299, 30},
      {2, 1, 299, 30}, {3, 2, 290, 30},  {4, 3, 289, 29}, {5, 4, 299, 30}, {5, 4, 150, 16},
  };
  // Entry e covers draws 10 * (e - 1) to 10 * e - 1. (1, 3) also has a 21st entry, reached by 200
  // to 208.
  for (const auto& c : entries)
    EXPECT_EQ(job::EntryOfDice(c.q, c.k, c.dice), c.entry) << c.q << "," << c.k << " " << c.dice;

  // Every value 0..N-1 falls in exactly one band, and the bands are ten wide
  // but for the last one of (1, 3).
  for (int q = 1; q <= 5; ++q)
    for (int k = 1; k <= 4; ++k) {
      // n is the sub-bank's draw size, and hits is indexed by 1-based entry, so hits[0] must stay
      // 0. Each band gets ten draws except (1, 3) entry 21, which gets nine, so that sub-bank's
      // draw size is 209.
      const int n = static_cast<int>(job::sub_bank_draw_size(q, k));
      std::vector<int> hits(job::sub_bank(q, k).size() + 1);
      for (int d = 0; d < n; ++d) ++hits[static_cast<std::size_t>(job::EntryOfDice(q, k, static_cast<float>(d)))];
      EXPECT_EQ(hits[0], 0);
      for (std::size_t i = 1; i < hits.size(); ++i)
        EXPECT_EQ(hits[i], (q == 1 && k == 3 && i == 21) ? 9 : 10) << q << k << i;
    }
}

TEST_F(Job, ForcedBoundaryDrawsThroughTheScreen) {
  to_menu();
  enter();
  struct Case {
    float answer_dice, entry_dice;
    int q, answer, entry;
  } cases[] = {// answer draw 39 is right answer 4; (1, 4) has 30 entries, so 208 is entry 21
               {39, 208, 1, 4, 21}, {0, 299, 2, 1, 30}, {25, 0, 3, 3, 1}, {10, 299, 4, 2, 30},
               {30, 150, 5, 4, 16}};
  // Answer draws 39, 0, 25, 10 and 30 give answers 4, 1, 3, 2 and 4. Entry draws of 299 give entry
  // 30, 150 gives 16, and 0 gives 1.
  for (const auto& c : cases) {
    random.fractions.push_back(app::ScriptedRandom::For(c.answer_dice, 40));
    random.fractions.push_back(
        app::ScriptedRandom::For(c.entry_dice, job::sub_bank_draw_size(c.q, c.answer)));
    click("Form5", "Command1");
    // The draws the screen kept must equal the forced values exactly.
    EXPECT_EQ(job().AnswerDice, c.answer_dice);
    EXPECT_EQ(job().EntryDice, c.entry_dice);
    EXPECT_EQ(job().last_entry(), c.entry);
    EXPECT_EQ(t1(), QuestionText(c.q, c.answer, c.entry));
    // Any button ends the question; whether it was right does not matter here.
    click("Form5", "C1");
  }
}

TEST(QuestionDraw, AtOneClockReadingTheTwoDrawsAndTheQuestionsDiffer) {
  app::VirtualClock clock;  // never moves
  app::MixedRandom random;
  app::ScriptedInput input;
  game::Game game(clock, random, nullptr, input);
  // Were the entry draw a repeat of the answer draw, the entry's place in its
  // sub-bank would follow the answer band almost every time.
  int alike = 0;
  std::set<std::pair<int, int>> seen;
  const int draws = 400;
  for (int i = 0; i < draws; ++i) {
    const job::DrawnQuestion d = job::DrawQuestion(game, 2);
    const float n = job::sub_bank_draw_size(2, d.answer);
    // Scales the entry draw to the answer draw's range of 40. With n = 300, an entry draw of 150
    // gives 20, which counts as alike when the answer draw is from 20 up to just under 21.
    if (static_cast<int>(d.entry_dice * 40.0f / n) == static_cast<int>(d.answer_dice)) ++alike;
    seen.insert({d.answer, d.entry});
    ASSERT_GE(d.answer_dice, 0);
    ASSERT_LT(d.answer_dice, 40);
    ASSERT_LT(d.entry_dice, n);
  }
  // The test requires fewer than a quarter of the draws to be alike, and more than 80 distinct
  // (answer, entry) pairs among question 2's 120.
  EXPECT_LT(alike, draws / 4);
  EXPECT_GT(seen.size(), 80u);  // of 120 entries
}

TEST_F(Job, MusicLoopsEvery56700MsAndStopsOnTheReturn) {
  to_menu();
  const std::int64_t t0 = game.now();
  game.click("Form4", "Label5");
  EXPECT_TRUE(midi.events.empty());
  game.advance(1);
  using E = app::MidiEvent;
  const std::string tune = "go01.mid";
  // Both come at t0 + 1: the tune opens on the first advance after the click.
  EXPECT_EQ(midi.events, (std::vector<E>{{t0 + 1, "Form5", "Open", tune}, {t0 + 1, "Form5", "Play", tune}}));
  midi.events.clear();
  // Each loop closes 56700 ms after Play and reopens 1 ms later. That gives Close at t0 + 56701,
  // replay at 56702 and Close at 113402, which advance(56700 * 2 + 1) reaches exactly, before the
  // next replay.
  game.advance(56700 * 2 + 1);
  EXPECT_EQ(midi.events, (std::vector<E>{{t0 + 56701, "Form5", "Close", tune},
                                         {t0 + 56702, "Form5", "Open", tune},
                                         {t0 + 56702, "Form5", "Play", tune},
                                         {t0 + 113402, "Form5", "Close", tune}}));
  // Lets the replay after the second Close happen before the quiz starts.
  game.advance(1);
  quiz({true, true, true, true, true});
  midi.events.clear();
  click("Form5", "Command3");
  // Command3 closes the tune once and turns both timers off, so no event follows in the next 200
  // s.
  ASSERT_EQ(midi.events.size(), 1u);
  EXPECT_EQ(midi.events[0].command, "Close");
  EXPECT_FALSE(form("Form5").timer("Timer1").enabled());
  EXPECT_FALSE(form("Form5").timer("Timer2").enabled());
  game.advance(200000);
  EXPECT_EQ(midi.events.size(), 1u);
  click("Form4", "Command5");
  midi.events.clear();
  enter();
  // Coming back opens and plays the tune afresh.
  ASSERT_EQ(midi.events.size(), 2u);
  EXPECT_EQ(midi.events[0].command, "Open");
  EXPECT_EQ(midi.events[1].command, "Play");
}

}  // namespace
