// Where the keyboard focus starts when a screen opens: on the button that
// moves it on, whatever text box comes before it, on every visit.  And where
// it goes as the screen moves on: the turns of a dialogue, one after the
// other, and out.
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "hospital/consultation.h"
#include "hospital/scripts/scripts.h"

namespace {

struct OpeningFocus : GameFixture {
  // The button the focus starts on, as "name caption", or "" for none.
  std::string focus(const std::string& form_name) {
    const std::string name = form(form_name).focus_button();
    return name.empty() ? "" : name + " " + form(form_name)[name].caption();
  }
  // Talks the reception through to its last button and on to the sample.
  void through_reception() {
    click("Form1", "Label2");
    for (int i = 0; i < 200 && !visible("Form2", "C4"); ++i)
      click("Form2", enabled("Form2", "C1") ? "C1" : "C2");
    ASSERT_TRUE(click("Form2", "C4"));
  }
  void gate() {
    form("Form4")["Label1"].set_caption("100000");
    click("Form4", "Command5");
  }
};

TEST_F(OpeningFocus, TheTitleHasNoButton) {
  EXPECT_EQ(screen(), "Form1");
  EXPECT_EQ(focus("Form1"), "");
}

TEST_F(OpeningFocus, TheReceptionStartsOnTalk) {
  click("Form1", "Label2");
  EXPECT_EQ(focus("Form2"), "C1 話　　す");
}

// The speech box T1 comes first in the tab order of a consultation.
TEST_F(OpeningFocus, EveryConsultationDoorStartsOnEnter) {
  through_reception();
  EXPECT_EQ(screen(), "Form8");
  EXPECT_EQ(focus("Form8"), "C3 入　　る");
  click("Form8", "C3");
  EXPECT_EQ(focus("Form8"), "C1 話　　す");
  click("Form8", "C4");  // back to the title, and in again
  EXPECT_EQ(screen(), "Form1");
  click("Form1", "Label3");
  gate();
  click("Form4", "Label4");
  click("Form9", "C1");
  EXPECT_EQ(screen(), "Form10");
  EXPECT_EQ(focus("Form10"), "C3 入る");
  click("Form10", "C3");
  click("Form10", "C4");
  EXPECT_EQ(screen(), "Form4");
  EXPECT_EQ(focus("Form4"), "Command5 所持金確認");
  gate();
  click("Form4", "Label4");
  click("Form9", "C1");
  EXPECT_EQ(focus("Form10"), "C3 入る") << "a second visit starts at the door again";
}

TEST_F(OpeningFocus, TheJobStartsOnItsQuestionButtonOnEveryVisit) {
  to_menu();
  click("Form4", "Label5");
  EXPECT_EQ(screen(), "Form5");
  EXPECT_EQ(focus("Form5"), "Command1 問　　題");
  for (int q = 0; q < 5; ++q) {
    click("Form5", "Command1");
    click("Form5", "C1");
  }
  click("Form5", "Command2");
  click("Form5", "Command3");
  gate();
  click("Form4", "Label5");
  EXPECT_EQ(focus("Form5"), "Command1 問　　題");
}

TEST_F(OpeningFocus, TheGamesStartOnTheirFirstBet) {
  to_menu();
  click("Form4", "Label6");
  EXPECT_EQ(focus("Form6"), "C1 １｜ハシバミ　トオル");
  click("Form6", "Command3");
  gate();
  click("Form4", "Label7");
  EXPECT_EQ(focus("Form7"), "C2 ルシア");
}

// A player who only ever presses the button with the focus hears every turn
// of a dialogue in order and leaves by its last button, not before.
TEST_F(OpeningFocus, EnterAloneTalksEveryDialogueThroughAndOut) {
  // The buttons pressed until the screen is left.
  auto talk = [this](const std::string& name) {
    std::string pressed;
    for (int i = 0; i < 400 && form(name).visible(); ++i) {
      const std::string b = form(name).focus_button();
      if (b.empty()) return pressed + " and no button";
      pressed += b + " ";
      click(name, b);
    }
    return pressed;
  };
  auto turns = [](std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += i % 2 == 0 ? "C1 " : "C2 ";
    return s;
  };
  click("Form1", "Label2");
  EXPECT_EQ(talk("Form2"), turns(hospital::scripts::kReception.size()) + "C4 ");
  EXPECT_EQ(screen(), "Form8");
  for (const hospital::ConsultationSetup* s : hospital::AllConsultations()) {
    const std::string name(s->desc.name);
    for (app::Form* other : game.created()) other->hide();
    form(name).show();
    EXPECT_EQ(talk(name), "C3 " + turns(s->script.size()) + "C4 ") << name;
    EXPECT_EQ(screen(), s->free_sample ? "Form1" : "Form4") << name;
  }
}

}  // namespace
