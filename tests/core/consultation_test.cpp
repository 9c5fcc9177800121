// The consultation screens: waiting room, the doctors, leaving at any turn,
// the free sample's pictures and the first department's script.
#include <gtest/gtest.h>

#include <map>

#include "game_fixture.h"
#include "hospital/consultation.h"
#include "hospital/scripts/scripts.h"

namespace {

struct Consult : GameFixture {
  // The cast is unchecked, so it may only be given the name of a consultation screen.
  hospital::Consultation& screen_of(const std::string& name) {
    return static_cast<hospital::Consultation&>(form(name));
  }
  // Buys department `button` with plenty of money.
  void buy(const char* button) {
    if (screen() != "Form4") to_menu();
    form("Form4")["Label1"].set_caption("100000");
    // Command5 is forced visible so that its click goes through whatever state the gate is in.
    form("Form4")["Command5"].set_visible(true);
    click("Form4", "Command5");
    click("Form4", "Label4");
    // An ASSERT inside a void helper leaves only buy, so the calling test keeps running after a
    // failure.
    ASSERT_TRUE(click("Form9", button));
  }
  // Names are returned in control order, so expectations must list them in that order.
  std::vector<std::string> shown_boxes(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& c : form(name).controls())
      if (c->kind() == app::Kind::PictureBox && c->visible()) out.push_back(c->name());
    return out;
  }
  // C1 answers on even steps and C2 on odd ones. The result counts only the clicks that click()
  // reports as taken, so a closed script gives 0.
  int talk(const std::string& name, int turns) {
    int done = 0;
    for (int i = 0; i < turns; ++i)
      done += click(name, screen_of(name).engine().ScriptStep % 2 == 0 ? "C1" : "C2");
    return done;
  }
  int lines_on_screen(const std::string& name) {
    const auto& e = screen_of(name).engine();
    // An odd step shows the patient's block and an even step the other block.
    const auto& b = e.ScriptStep % 2 == 1 ? e.patient_lines() : e.other_lines();
    int n = 0;
    for (int i = 0; i < 5; ++i)
      if (!b.lines[static_cast<std::size_t>(i)].empty()) n = i + 1;
    return n;
  }
};

// Buying the first department creates the free sample screen, Form8, which stays hidden.
TEST_F(Consult, FirstDepartmentVisitCreatesTheSampleHidden) {
  EXPECT_FALSE(game.exists("Form8"));
  buy("C1");
  EXPECT_TRUE(game.exists("Form8"));
  EXPECT_FALSE(form("Form8").visible());
  EXPECT_EQ(text("Form8", "T1"), "どうぞ、お入りくださ～い。");
  EXPECT_EQ(screen(), "Form10");
  EXPECT_EQ(form("Form10")["P1"].picture(), "entrance");
  EXPECT_EQ(text("Form10", "T1"), "どうぞ、お入りくださ～い。");
  // Waiting room: only 入る.
  EXPECT_TRUE(visible("Form10", "C3"));
  EXPECT_FALSE(visible("Form10", "C1"));
  EXPECT_FALSE(visible("Form10", "C4"));
  click("Form10", "C3");
  EXPECT_EQ(form("Form10")["P1"].picture(), "doctor_old");
  EXPECT_EQ(text("Form10", "T1"), "どうしたのじゃ？");
}

TEST_F(Consult, BorrowedDoctorsCreateTheirScreensHidden) {
  struct Case {
    const char* button;
    const char* screen;
    const char* lender;
    const char* picture;
    const char* greeting;
  } cases[] = {
      {"C5", "Form14", "Form13", "doctor_woman", "どうしたの？"},
      {"C8", "Form17", "Form16", "doctor_man", "どうしました？"},
  };
  // Each lender screen is created only at 入る on the borrowing screen, because its picture is
  // borrowed then.
  for (const auto& c : cases) {
    buy(c.button);
    EXPECT_FALSE(game.exists(c.lender));
    click(c.screen, "C3");
    EXPECT_TRUE(game.exists(c.lender));
    EXPECT_FALSE(form(c.lender).visible());
    EXPECT_EQ(form(c.screen)["P1"].picture(), c.picture);
    EXPECT_EQ(text(c.screen, "T1"), c.greeting);
    EXPECT_EQ(text(c.lender, "T1"), "どうぞ、お入りくださ～い。");
    EXPECT_EQ(form(c.lender)["P1"].picture(), "entrance");  // its own load borrowed it
    click(c.screen, "C4");
    EXPECT_EQ(form(c.screen)["P1"].picture(), "entrance");
  }
  // A lender bought later is met in its waiting room.
  buy("C7");
  EXPECT_EQ(screen(), "Form16");
  EXPECT_EQ(shown_boxes("Form16"), (std::vector<std::string>{"P1"}));
  click("Form16", "C3");
  EXPECT_EQ(shown_boxes("Form16"), (std::vector<std::string>{"P2"}));
}

TEST_F(Consult, LeavingAtAnyTurnRestoresTheWaitingRoom) {
  // The free sample switches pictures; leave after every possible turn.
  const int turns = static_cast<int>(hospital::scripts::kFreeSample.size());
  for (int k = 0; k <= turns; k += 1) {
    // Showing Form8 and hiding every other form sets up the same state as arriving at the sample,
    // so that C4 leads back to the title.
    form("Form8").show();
    for (app::Form* f : game.created())
      if (f->name() != "Form8") f->hide();
    click("Form8", "C3");
    talk("Form8", k);
    ASSERT_TRUE(click("Form8", "C4")) << k;
    EXPECT_EQ(screen(), "Form1") << k;
    EXPECT_EQ(shown_boxes("Form8"), (std::vector<std::string>{"P1"})) << k;
    EXPECT_TRUE(enabled("Form8", "C1")) << k;
    EXPECT_FALSE(enabled("Form8", "C2")) << k;
    EXPECT_FALSE(visible("Form8", "C1"));
    EXPECT_TRUE(visible("Form8", "C3"));
    EXPECT_TRUE(visible("Form8", "C4"));
    EXPECT_EQ(screen_of("Form8").engine().ScriptStep, 0);
    // Together with the loop's own step of 1, k runs 0 to 13 and then 20, 27 and so on.
    if (k > 12) k += 6;  // keep the loop short past the first switch
  }
}

TEST_F(Consult, SampleWaitingRoomLeadsBackToTheTitle) {
  click("Form1", "Label2");
  for (int i = 0; i < 14; ++i) click("Form2", i % 2 ? "C2" : "C1");
  click("Form2", "C4");
  EXPECT_EQ(screen(), "Form8");
  EXPECT_TRUE(visible("Form8", "C4"));
  EXPECT_EQ(text("Form8", "C3"), "入　　る");
  click("Form8", "C4");
  EXPECT_EQ(screen(), "Form1");
  EXPECT_EQ(text("Form8", "T1"), "どうぞ、お入りくださ～い。");
}

TEST_F(Consult, FreeSamplePicturesAndEnd) {
  form("Form8").show();
  form("Form1").hide();
  click("Form8", "C3");
  EXPECT_EQ(text("Form8", "T1"), "どうしたのじゃ？");
  // Maps a step to the picture boxes expected after that step's turn.
  std::map<int, std::vector<std::string>> boxes_after = {
      {10, {"P2"}}, {11, {"Picture1"}}, {38, {"Picture1"}}, {39, {"P2"}},
      {41, {"Picture2"}}, {60, {"Picture2"}}, {61, {"P2"}}, {63, {"P2"}}};
  for (int s = 0; s < 64; ++s) {
    ASSERT_EQ(talk("Form8", 1), 1) << s;
    if (boxes_after.count(s)) {
      EXPECT_EQ(shown_boxes("Form8"), boxes_after[s]) << s;
    }
    if (s == 47) {
      EXPECT_EQ(lines_on_screen("Form8"), 5);
      const std::string t = text("Form8", "T1");
      EXPECT_EQ(t.substr(t.size() - screen_of("Form8").engine().other_lines().lines[4].size()),
                screen_of("Form8").engine().other_lines().lines[4]);
      EXPECT_NE(t.back(), '\n');
    }
  }
  EXPECT_FALSE(enabled("Form8", "C1"));
  EXPECT_FALSE(enabled("Form8", "C2"));
  EXPECT_EQ(screen_of("Form8").engine().ScriptStep, 64);
  EXPECT_EQ(talk("Form8", 1), 0);
  EXPECT_TRUE(click("Form8", "C4"));
}

TEST_F(Consult, FirstDepartmentScriptAndReplay) {
  // The entry at s/2 gives the doctor's line count after an odd step s. For example, s=1 reads 4.
  const int doctor_lines[] = {
      // step: 1..61 odd
      4, 2, 3, 4, 2, 3, 3, 1, 1, 1, 2, 5, 4, 1, 1, 1, 1, 1, 2, 2,
      1, 4, 1, 4, 4, 2, 3, 5, 5, 5, 1};
  std::vector<std::string> first;
  // The second visit must show the same texts as the first, so buying the department again
  // restarts its script from the beginning.
  for (int visit = 0; visit < 2; ++visit) {
    buy("C1");
    click("Form10", "C3");
    std::vector<std::string> seen;
    for (int s = 0; s < 62; ++s) {
      ASSERT_EQ(talk("Form10", 1), 1) << s;
      seen.push_back(text("Form10", "T1"));
      int want;
      if (s % 2 == 1) {
        want = doctor_lines[s / 2];
      } else {
        want = (s == 0 || s == 34 || s == 38 || s == 44 || s == 50 || s == 60) ? 2
               : s == 52                                                      ? 3
                                                                              : 1;
      }
      EXPECT_EQ(lines_on_screen("Form10"), want) << "step " << s;
      if (s == 10 || s == 12 || s == 42) {
        EXPECT_EQ(seen.back(), Speech({"なるほど。"}));
      }
      if (s == 56) {
        EXPECT_EQ(seen.back(), Speech({"なるほど。先生、続けて下さい。"}));
      }
      if (s == 38 || s == 44 || s == 52) {
        EXPECT_EQ(seen.back().rfind("なるほど。", 0), 0u) << s;
      }
    }
    EXPECT_FALSE(enabled("Form10", "C1"));
    EXPECT_FALSE(enabled("Form10", "C2"));
    EXPECT_EQ(screen_of("Form10").engine().ScriptStep, 62);
    click("Form10", "C4");
    EXPECT_EQ(screen(), "Form4");
    if (visit == 0) {
      first = seen;
    } else {
      EXPECT_EQ(seen, first);
    }
  }
}

// The screen is widened by hand here, so the test checks only that leaving restores the narrow
// layout.
TEST_F(Consult, WidenedAuxiliaryScreenComesBackNarrow) {
  buy("C6");
  EXPECT_EQ(screen(), "Form15");
  EXPECT_EQ(form("Form15").width(), 7250);
  click("Form15", "C3");
  // What the script's widening does.
  form("Form15").set_width(10500);
  form("Form15")["C1"].set_left(6840);
  form("Form15")["C2"].set_left(6840);
  form("Form15")["C4"].set_left(8520);
  form("Form15")["P3"].set_visible(true);
  click("Form15", "C4");
  EXPECT_EQ(form("Form15").width(), 7250);
  EXPECT_EQ(form("Form15")["C1"].left(), 3600);
  EXPECT_EQ(form("Form15")["C2"].left(), 3600);
  EXPECT_EQ(form("Form15")["C4"].left(), 5400);
  EXPECT_FALSE(visible("Form15", "P3"));
}

}  // namespace

namespace {

// Every effect a script turn can have, on a stand-in script played through
// the engine of a department screen.
using namespace dialogue::effects;
using dialogue::turn;

constexpr dialogue::Turn kEffects[] = {
    turn(0, {"a"}),
    // Seven effects, as the widest turn of a department has; later ones see
    // what earlier ones did (C1 moved, then its Left moved again).
    turn(1, {"b", "c"}, move("C1", 100, 200), move_left("C2", 300), set_form_width(9000),
         hide("P1"), move_left("C1", 150), show("C3"), move("C4", 400, 500)),
    turn(2, dialogue::assign({{1, "d"}})),
    turn(3, {"e"}, show("P1"), disable_c1(), set_step(7)),
};
// A negative result means the turns are numbered 0, 1, 2 and so on without gaps.
static_assert(dialogue::FirstMisnumbered(kEffects) < 0);
static_assert(kEffects[1].effects().size() == 7);

// A table with a turn left out or written twice is caught where it is compiled.
constexpr dialogue::Turn kSkipped[] = {turn(0, {"a"}), turn(2, {"b"})};
constexpr dialogue::Turn kDoubled[] = {turn(0, {"a"}), turn(1, {"b"}), turn(1, {"c"})};
// The result is the index of the first misnumbered turn. In kSkipped, turn 2 sits at index 1. In
// kDoubled, the second turn 1 sits at index 2.
static_assert(dialogue::FirstMisnumbered(kSkipped) == 1);
static_assert(dialogue::FirstMisnumbered(kDoubled) == 2);

TEST_F(Consult, EveryScriptEffect) {
  buy("C12");
  click("Form21", "C3");
  dialogue::DialogueEngine engine(form("Form21"), kEffects, 2);
  auto& f = form("Form21");
  // The top is saved because move_left changes only Left, and it must still match afterwards.
  const int top = f["C2"].top();
  engine.C1_Click();
  engine.C2_Click();
  // The value is 150, not 100, because the later move_left on C1 overrides the Left set by move.
  EXPECT_EQ(f["C1"].left(), 150);
  EXPECT_EQ(f["C1"].top(), 200);
  EXPECT_TRUE(f["C3"].visible());
  EXPECT_EQ(f["C4"].left(), 400);
  EXPECT_EQ(f["C4"].top(), 500);
  EXPECT_EQ(f["C2"].left(), 300);
  EXPECT_EQ(f["C2"].top(), top);
  EXPECT_EQ(f.width(), 9000);
  EXPECT_FALSE(f["P1"].visible());
  EXPECT_EQ(text("Form21", "T1"), Speech({"b", "c"}));
  engine.C1_Click();  // assigns line 1 only: the patient's earlier slots stay
  EXPECT_EQ(text("Form21", "T1"), Speech({"d"}));
  engine.C2_Click();
  EXPECT_TRUE(f["P1"].visible());
  EXPECT_FALSE(f["C1"].enabled());
  // After set_step(7), the engine is expected to be at 8.
  EXPECT_EQ(engine.ScriptStep, 8);
  EXPECT_EQ(text("Form21", "T1"), Speech({"e"}));
}

}  // namespace
