// The title, the reception with its music, and the speech display.
#include <gtest/gtest.h>

#include "screens.h"
#include "app/midi.h"
#include "dialogue/speech.h"
#include "game_fixture.h"
#include "hospital/reception.h"
#include "hospital/scripts/scripts.h"

namespace {

TEST(ShowSpeech, AlwaysEightLineBreakPairs) {
  struct Case {
    dialogue::SpeechBlock block;
    const char* text;
  } cases[] = {
      {{{"a", "", "", "", ""}}, "a\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
      {{{"a", "b", "", "", ""}}, "a\r\n\r\nb\r\n\r\n\r\n\r\n\r\n\r\n"},
      {{{"a", "b", "c", "", ""}}, "a\r\n\r\nb\r\n\r\nc\r\n\r\n\r\n\r\n"},
      {{{"a", "b", "c", "d", ""}}, "a\r\n\r\nb\r\n\r\nc\r\n\r\nd\r\n\r\n"},
      {{{"a", "b", "c", "d", "e"}}, "a\r\n\r\nb\r\n\r\nc\r\n\r\nd\r\n\r\ne"},
      {{{"a", "", "c", "", ""}}, "a\r\n\r\n\r\n\r\nc\r\n\r\n\r\n\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(dialogue::SpeechText(c.block), c.text);
}

// Turns alternate C1 on even steps and C2 on odd steps, the same split the script's steps use.
struct Reception : GameFixture {
  void enter() { click("Form1", "Label2"); }
  std::string t1() { return text("Form2", "T1"); }
  // The expected T1 of step s, from the script itself.
  std::string expected(int s) {
    const auto& turn = hospital::scripts::kReception[static_cast<std::size_t>(s)];
    dialogue::SpeechBlock b;
    for (int i = 0; i < 5; ++i) b.lines[static_cast<std::size_t>(i)] = std::string(turn.lines[static_cast<std::size_t>(i)]);
    return dialogue::SpeechText(b);
  }
  void talk(int turns) {
    for (int i = 0; i < turns; ++i) click("Form2", i % 2 == 0 ? "C1" : "C2");
  }
};

TEST_F(Reception, TitleAndStartUp) {
  EXPECT_EQ(screen(), "Form1");
  EXPECT_FALSE(game.exists("Form2"));
  EXPECT_EQ(form("Form1")["Label1"].caption(), "笹  凪  英  語  総  合  病  院");
  enter();
  EXPECT_EQ(screen(), "Form2");
  EXPECT_EQ(t1(), "いらっしゃい。");
}

TEST_F(Reception, EveryTurnOfTheScript) {
  enter();
  // How many lines each of the 14 turns fills; step 9 is the four-line one.
  const int lines[] = {1, 3, 1, 1, 1, 2, 1, 3, 1, 4, 1, 2, 1, 2};
  const char* fixed[][2] = {
      {"0", "あの～、初めてなんですけど・・・。"},
      {"2", "なるほど。"},
      {"4", "でも、どうやってお金を用意すればいいんでしょう・・・？"},
      {"6", "例えばどんなのがあるんですか？"},
      {"8", "「競馬」じゃないんですか？"},
      {"10", "「美少女プロレス」か・・・。ゲヘゲヘ・・・。"},
      {"12", "わかりました。"},
  };
  // Even steps go through C1 and odd steps through C2, and only that step's button is enabled.
  for (int s = 0; s < 14; ++s) {
    ASSERT_TRUE(enabled("Form2", s % 2 == 0 ? "C1" : "C2")) << s;
    ASSERT_FALSE(enabled("Form2", s % 2 == 0 ? "C2" : "C1")) << s;
    click("Form2", s % 2 == 0 ? "C1" : "C2");
    EXPECT_EQ(t1(), expected(s)) << s;
    EXPECT_EQ(hospital::scripts::kReception[static_cast<std::size_t>(s)].line_count(), lines[s]) << s;
  }
  for (auto& [step, line] : fixed)
    EXPECT_EQ(hospital::scripts::kReception[static_cast<std::size_t>(std::stoi(step))].lines[0], line);
  EXPECT_EQ(expected(1),
            Speech({"じゃ、とりあえずこの病院のことから説明するわね。この病院は高校英語の",
                    "学習に苦しんでいる人達を治療する所よ。冠詞科や関係副詞科など、全部で",
                    "１２の診療科をそろえた英語総合病院よ。"}));
  EXPECT_EQ(expected(3), Speech({"ただし、治療をうけるにはお金が要るわよ。"}));
  EXPECT_EQ(hospital::scripts::kReception[7].lines[2],
            "一方ギャンブルには２種類あるわ。一つは「競人レース」よ。");
  EXPECT_EQ(hospital::scripts::kReception[9].lines[0],
            "「競馬」は馬が走るレースでしょ？「競人」は人が走るレースよ。");
  EXPECT_EQ(expected(13),
            Speech({"じゃ、今日は初めてだから特別にタダでサービス診療をうけさせてあげるわ。",
                    "診察室に行ってちょうだい。"}));
  // After the last turn only the two exits remain.
  EXPECT_FALSE(visible("Form2", "C1"));
  EXPECT_FALSE(visible("Form2", "C2"));
  EXPECT_TRUE(visible("Form2", "C4"));
  EXPECT_TRUE(visible("Form2", "C5"));
  // ScriptStep back at 0 means the next visit starts from turn 0.
  EXPECT_EQ(game.form<hospital::Form2>().engine().ScriptStep, 0);
}

TEST_F(Reception, LeavingAfterStepNineStartsCleanNextTime) {
  enter();
  talk(10);  // steps 0-9: the nurse's four-line speech is on screen
  // C5 leaves for the title mid-script; T1 and the buttons are checked while Form2 is hidden and
  // already show the first turn's state.
  click("Form2", "C5");
  EXPECT_EQ(screen(), "Form1");
  EXPECT_EQ(t1(), "いらっしゃい。");
  EXPECT_TRUE(enabled("Form2", "C1"));
  EXPECT_FALSE(enabled("Form2", "C2"));
  enter();
  EXPECT_EQ(t1(), "いらっしゃい。");
  talk(2);
  EXPECT_EQ(t1(), expected(1));  // three lines: no fourth left from the earlier visit
}

TEST_F(Reception, BothExitsResetTheScreen) {
  for (const char* exit : {"C4", "C5"}) {
    click("Form1", "Label2");
    // After the C4 exit the consultation screen Form8 is showing, not the title, so its C4 is
    // clicked to return before entering again.
    if (screen() != "Form2") {  // back from the free sample
      click("Form8", "C4");
      click("Form1", "Label2");
    }
    talk(14);
    ASSERT_TRUE(click("Form2", exit)) << exit;
    EXPECT_EQ(screen(), std::string(exit) == "C4" ? "Form8" : "Form1");
    EXPECT_TRUE(visible("Form2", "C1"));
    EXPECT_TRUE(visible("Form2", "C2"));
    EXPECT_FALSE(visible("Form2", "C4"));
    EXPECT_TRUE(enabled("Form2", "C1"));
    EXPECT_FALSE(enabled("Form2", "C2"));
    EXPECT_EQ(t1(), "いらっしゃい。");
    EXPECT_EQ(game.form<hospital::Form2>().engine().ScriptStep, 0);
  }
  // Both visits left Form8 at its own greeting.
  EXPECT_EQ(text("Form8", "T1"), "どうぞ、お入りくださ～い。");
}

TEST_F(Reception, MusicLoopsAndStopsOnEitherExit) {
  game.click("Form1", "Label2");  // at t = 0
  EXPECT_TRUE(midi.events.empty());  // nothing inside the click
  game.advance(1);
  using E = app::MidiEvent;
  const std::string tune = "anotherday7.mid";
  // Open and Play come at t = 1, on the first advance after the click.
  EXPECT_EQ(midi.events, (std::vector<E>{{1, "Form2", "Open", tune}, {1, "Form2", "Play", tune}}));
  // Each loop closes 47900 ms after Play, then opens and plays again 1 ms later. From t = 1 that
  // gives Close at 47901, replay at 47902, Close at 95802 and replay at 95803, which advance(47900
  // * 2 + 2) just reaches.
  game.advance(47900 * 2 + 2);
  EXPECT_EQ(midi.events, (std::vector<E>{{1, "Form2", "Open", tune},
                                         {1, "Form2", "Play", tune},
                                         {47901, "Form2", "Close", tune},
                                         {47902, "Form2", "Open", tune},
                                         {47902, "Form2", "Play", tune},
                                         {95802, "Form2", "Close", tune},
                                         {95803, "Form2", "Open", tune},
                                         {95803, "Form2", "Play", tune}}));
  midi.events.clear();
  click("Form2", "C5");
  ASSERT_EQ(midi.events.size(), 1u);
  EXPECT_EQ(midi.events[0].command, "Close");
  // With both timers off, 200 s of clock brings no further event.
  game.advance(200000);
  EXPECT_EQ(midi.events.size(), 1u);
  EXPECT_FALSE(form("Form2").timer("Timer1").enabled());
  EXPECT_FALSE(form("Form2").timer("Timer2").enabled());
  // Every visit starts the tune from its beginning.
  click("Form1", "Label2");
  EXPECT_EQ(midi.events.back().command, "Play");
}

TEST_F(Reception, WorksWithoutAnyTune) {
  // The silent device stands for a missing file: the dialogue goes on.
  app::VirtualClock c;
  app::MixedRandom r;
  app::ScriptedInput in;
  // A null MIDI factory leaves no device. The 30 s between clicks lets the timers fire, and every
  // click of the script must still succeed.
  game::Game g(c, r, nullptr, in);
  screens::RegisterForms(g);
  screens::StartUp(g);
  g.click("Form1", "Label2");
  for (int s = 0; s < 14; ++s) {
    g.advance(30000);
    ASSERT_TRUE(g.click("Form2", s % 2 == 0 ? "C1" : "C2"));
  }
  EXPECT_TRUE(g.click("Form2", "C4"));
}

TEST_F(Reception, EndFromTheTitleEndsAtOnce) {
  click("Form1", "Label2");
  click("Form2", "C5");
  midi.events.clear();
  // Label4 on the title ends the game: no music follows and later clicks are refused.
  EXPECT_TRUE(click("Form1", "Label4"));
  EXPECT_TRUE(game.ended());
  game.advance(100000);
  EXPECT_TRUE(midi.events.empty());
  EXPECT_FALSE(game.click("Form1", "Label2"));
}

}  // namespace
