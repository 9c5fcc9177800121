// The window manager's close request on every screen: the title and the menu
// end the program; every other screen takes its own way back, the job and the
// two games only when they offer it.
#include <functional>
#include <string>
#include <vector>

#include "app/convert.h"
#include "dialogue/engine.h"
#include "hospital/consultation.h"
#include "game_fixture.h"

namespace {

// A fresh game for each case, with the ways to its screens.
struct Player : GameFixture {
  void TestBody() override {}
  void to_list() {
    click("Form1", "Label3");
    form("Form4")["Label1"].set_caption("20000");
    click("Form4", "Command5");
    click("Form4", "Label4");
  }
  void to_sample() {
    click("Form1", "Label2");
    for (int s = 0; s < 14; ++s) click("Form2", s % 2 == 0 ? "C1" : "C2");
    click("Form2", "C4");
  }
  void to_menu_with(const char* money) {
    to_menu();
    form("Form4")["Label1"].set_caption(money);
  }
  // From the menu, holding `money`, into the job (Label5), the race (Label6)
  // or the wrestling (Label7).
  void into(const char* choice, const char* money) {
    to_menu_with(money);
    click("Form4", choice);
  }
  void bet(const char* form, const char* button, const char* stake) {
    input.answers.push_back(stake);
    click(form, button);
  }
  // Into a game holding 700, a bet of 300 on `bet_button`, the start, and
  // `ms` of play.
  void play(const char* choice, const char* form, const char* bet_button, const char* start,
            int ms) {
    into(choice, "700");
    bet(form, bet_button, "300");
    click(form, start);
    game.advance(ms);
  }
  // A race on runner 1 run until the settle button shows.
  void race_to_the_settlement() {
    play("Label6", "Form6", "C1", "C6", 0);
    run_on();
  }
  void run_on() {
    for (int i = 0; i < 400 && !visible("Form6", "Command1"); ++i) game.advance(500);
  }
  void quiz(int answers) {
    for (int q = 0; q < answers; ++q) {
      click("Form5", "Command1");
      click("Form5", "C1");
    }
  }
};

struct Case {
  const char* name;
  std::function<void(Player&)> to;  // brings the screen up
  const char* form;                   // the screen asked to close
  const char* then;                   // the screen shown afterwards; "" once ended
  std::function<void(Player&)> check = nullptr;
};

// The program ends; nothing is shown any more.
void Ended(Player& t) { EXPECT_TRUE(t.game.ended()); }

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"title", [](Player&) {}, "Form1", "", Ended},
      {"menu, gate closed", [](Player& t) { t.click("Form1", "Label3"); }, "Form4", "", Ended},
      {"menu, gate open", [](Player& t) { t.to_menu(); }, "Form4", "", Ended},
      {"reception, mid-talk",
       [](Player& t) {
         t.click("Form1", "Label2");
         t.click("Form2", "C1");
       },
       "Form2", "Form1",
       [](Player& t) {
         // 終了（戻る）: the tune closed, the talk back at its start.
         EXPECT_FALSE(t.form("Form2").timer("Timer2").enabled());
         EXPECT_EQ(t.text("Form2", "T1"), "いらっしゃい。");
         EXPECT_TRUE(t.enabled("Form2", "C1"));
       }},
      {"department list", [](Player& t) { t.to_list(); }, "Form9", "Form4",
       [](Player& t) {
         EXPECT_EQ(t.text("Form4", "Label1"), "20000");
         EXPECT_TRUE(t.visible("Form4", "Command5"));  // arrives with the gate closed
       }},
      {"department list after a shortage",
       [](Player& t) {
         t.click("Form1", "Label3");
         t.click("Form4", "Command5");
         t.click("Form4", "Label4");
         t.click("Form9", "C1");  // お金が足りません。
       },
       "Form9", "Form4",
       [](Player& t) {
         EXPECT_EQ(t.text("Form9", "T1"), "選択して下さい。（番号順に受けるのが効果的です。）");
       }},
      {"free sample, waiting", [](Player& t) { t.to_sample(); }, "Form8", "Form1"},
      {"free sample, mid-talk",
       [](Player& t) {
         t.to_sample();
         t.click("Form8", "C3");
         t.click("Form8", "C1");
       },
       "Form8", "Form1",
       [](Player& t) {
         auto& s = t.game.form<hospital::Form8>();
         EXPECT_EQ(s.engine().ScriptStep, 0);
         EXPECT_TRUE(t.visible("Form8", "C3"));
         EXPECT_FALSE(t.visible("Form8", "P2"));
       }},
      {"job, before the first question", [](Player& t) { t.into("Label5", "0"); }, "Form5",
       "Form5"},
      {"job, mid-quiz",
       [](Player& t) {
         t.into("Label5", "0");
         t.quiz(2);
       },
       "Form5", "Form5",
       [](Player& t) { EXPECT_TRUE(t.visible("Form5", "Command1")); }},
      {"job, pay claimed",
       [](Player& t) {
         t.into("Label5", "0");
         t.quiz(5);
         t.click("Form5", "Command2");
       },
       "Form5", "Form4",
       [](Player& t) {
         // The pay waits for the gate, as after メニューに戻る.
         const double pay = t.M().PendingPay.number();
         EXPECT_GT(pay, 0);
         EXPECT_TRUE(t.click("Form4", "Command5"));
         EXPECT_EQ(t.text("Form4", "Label1"), app::MoneyText(pay));
       }},
      {"race, choosing", [](Player& t) { t.into("Label6", "700"); },
       "Form6", "Form4",
       [](Player& t) { EXPECT_EQ(t.text("Form4", "Label1"), "700"); }},
      {"race, bet standing",
       [](Player& t) {
         t.into("Label6", "700");
         t.bet("Form6", "C1", "300");
       },
       "Form6", "Form6"},
      {"race, running", [](Player& t) { t.play("Label6", "Form6", "C1", "C6", 3000); },
       "Form6", "Form6",
       [](Player& t) {
         // The race runs on to its settlement, which takes the stake.
         t.run_on();
         EXPECT_TRUE(t.click("Form6", "Command1"));
         EXPECT_NE(t.text("Form6", "Label20"), "700");
       }},
      {"race, settled",
       [](Player& t) {
         t.race_to_the_settlement();
         t.click("Form6", "Command1");
       },
       "Form6", "Form4",
       [](Player& t) { EXPECT_EQ(t.text("Form4", "Label1"), t.text("Form6", "Label20")); }},
      {"wrestling, choosing", [](Player& t) { t.into("Label7", "500"); },
       "Form7", "Form4",
       [](Player& t) {
         EXPECT_EQ(t.text("Form4", "Label1"), "500");
         EXPECT_FALSE(t.form("Form7").timer("Timer15").enabled());  // the tune closed
       }},
      {"wrestling, mid-match", [](Player& t) { t.play("Label7", "Form7", "C2", "C1", 400); },
       "Form7", "Form7",
       [](Player& t) { EXPECT_TRUE(t.form("Form7").timer("Timer15").enabled()); }},
  };
  return cases;
}

TEST(CloseBox, EveryScreenTakesItsWayBackOrEndsTheProgram) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    Player t;
    c.to(t);
    ASSERT_EQ(t.screen(), c.form);
    t.game.close_request(c.form);
    t.game.advance(1);
    EXPECT_EQ(t.game.ended(), std::string(c.then).empty());
    if (!t.game.ended()) {
      EXPECT_EQ(t.screen(), c.then);
    }
    if (c.check) c.check(t);
  }
}

// Every department, in its waiting room and after 入る with a few turns:
// back to the menu, the screen at its start, the price paid once.
TEST(CloseBox, EveryDepartmentGoesBackToTheMenu) {
  for (const auto* setup : hospital::AllConsultations()) {
    if (setup->free_sample) continue;
    for (int turns : {-1, 0, 3}) {
      const std::string name(setup->desc.name);
      SCOPED_TRACE(name + " after " + std::to_string(turns) + " turns");
      Player t;
      t.to_list();
      const std::string button = "C" + std::to_string(std::stoi(name.substr(4)) - 9);
      ASSERT_TRUE(t.click("Form9", button));
      const std::string paid = t.text("Form4", "Label1");
      if (turns >= 0) t.click(name, "C3");
      for (int s = 0; s < turns; ++s) t.click(name, s % 2 == 0 ? "C1" : "C2");
      t.game.close_request(name);
      EXPECT_FALSE(t.game.ended());
      EXPECT_EQ(t.screen(), "Form4");
      EXPECT_EQ(t.text("Form4", "Label1"), paid);
      auto& f = static_cast<hospital::Consultation&>(t.form(name));
      EXPECT_EQ(f.engine().ScriptStep, 0);
      EXPECT_TRUE(t.visible(name, "C3"));
      EXPECT_FALSE(t.visible(name, "C4"));
      EXPECT_EQ(f.width(), setup->desc.client_width + app::kFrameTwips);
    }
  }
}

// While the input box waits, and for a window already hidden, a close
// request does nothing.
TEST(CloseBox, NothingWhileTheInputBoxWaitsOrForAHiddenWindow) {
  Player t;
  t.into("Label6", "700");
  t.input.peek = [](app::App& a, const std::string&, const std::string&) {
    a.close_request("Form6");
  };
  t.bet("Form6", "C1", "");
  EXPECT_EQ(t.screen(), "Form6");
  t.game.close_request("Form1");  // hidden
  EXPECT_FALSE(t.game.ended());
  EXPECT_EQ(t.screen(), "Form6");
}

}  // namespace
