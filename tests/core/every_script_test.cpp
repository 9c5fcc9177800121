// Every dialogue screen played to its end, twice: what holds for all their
// scripts, so that a new script needs no test of its own beyond what is
// special to it.
#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <string>
#include <vector>

#include "dialogue/engine.h"
#include "game_fixture.h"
#include "hospital/consultation.h"
#include "hospital/reception.h"
#include "hospital/scripts/scripts.h"

namespace {

// The line in code page 932, or "" with ok = false where it has a character
// the code page lacks.
std::string ToCodePage932(const std::string& utf8, bool& ok) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    ADD_FAILURE() << "no CP932 converter";
    ok = false;
    return {};
  }
  std::string in = utf8;
  std::string out(in.size() * 2 + 4, '\0');
  char* ip = in.data();
  char* op = out.data();
  std::size_t il = in.size(), ol = out.size();
  ok = iconv(cd, &ip, &il, &op, &ol) != static_cast<std::size_t>(-1);
  iconv_close(cd);
  out.resize(out.size() - ol);
  return ok ? out : std::string();
}

// The turns after which a department shows other pictures: every other turn
// leaves them as they were.  P1 is the doctor, or the waiting room until 入る.
struct Switch {
  const char* form;
  int step;
  std::vector<std::string> shown;
};
const std::vector<Switch> kSwitches = {
    {"Form8", 11, {"Picture1"}}, {"Form8", 39, {"P2"}}, {"Form8", 41, {"Picture2"}},
    {"Form8", 61, {"P2"}},
    {"Form13", 87, {"P2"}}, {"Form13", 97, {"P3"}}, {"Form13", 131, {"P4"}},
    {"Form13", 145, {"P5"}}, {"Form13", 151, {"P3"}}, {"Form13", 153, {"P5"}},
    {"Form13", 157, {"P3"}},
    {"Form14", 103, {"P2"}}, {"Form14", 117, {"P1"}}, {"Form14", 153, {"P3"}},
    {"Form14", 155, {"P4"}}, {"Form14", 173, {"P1"}}, {"Form14", 177, {"P5"}},
    {"Form14", 183, {"P6"}}, {"Form14", 187, {"P1"}},
    {"Form15", 7, {"P2", "P3"}}, {"Form15", 29, {"P1"}}, {"Form15", 71, {"P4"}},
    {"Form15", 77, {"P5"}}, {"Form15", 87, {"P1"}},
    {"Form16", 109, {"P3"}},
};

struct Played {
  std::vector<std::string> t1;
  std::vector<std::vector<std::string>> pictures;
};

struct EveryScript : GameFixture {
  dialogue::DialogueEngine& open(const std::string& name) {
    if (name == "Form2") {
      click("Form1", "Label2");
      return game.form<hospital::Form2>().engine();
    }
    auto& f = static_cast<hospital::Consultation&>(form(name));
    for (app::Form* other : game.created()) other->hide();
    f.show();
    EXPECT_TRUE(click(name, "C3"));
    return f.engine();
  }

  bool active(const std::string& name, const char* button) {
    return visible(name, button) && enabled(name, button);
  }

  // Plays every turn, checking each against its script.
  Played play(const std::string& name) {
    Played seen;
    auto& engine = open(name);
    const dialogue::Script script = engine.script();
    std::array<std::string, 5> blocks[2];
    for (std::size_t step = 0; step < script.size(); ++step) {
      const std::string where = name + " step " + std::to_string(step);
      const dialogue::Turn& turn = script[step];
      EXPECT_EQ(turn.number, static_cast<int>(step)) << where;
      EXPECT_TRUE(click(name, step % 2 == 0 ? "C1" : "C2")) << where;

      // The speaker's five slots after this turn, and T1 made of them.
      auto& block = blocks[step % 2];
      for (int i = 0; i < 5; ++i)
        if (turn.assigned >> i & 1) block[static_cast<std::size_t>(i)] = engine.expand(turn.lines[static_cast<std::size_t>(i)]);
      EXPECT_EQ(text(name, "T1"), Speech({block[0], block[1], block[2], block[3], block[4]})) << where;
      for (int i = 0; i < turn.line_count(); ++i) {
        const std::string& line = block[static_cast<std::size_t>(i)];
        EXPECT_FALSE(line.empty()) << where << " line " << i + 1;
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << where << " line " << i + 1;
        bool ok = false;
        ToCodePage932(line, ok);
        EXPECT_TRUE(ok) << where << " line " << i + 1 << " is not code page 932: " << line;
      }

      // Only the last turn leaves the talk buttons both at rest.
      const bool last = step + 1 == script.size();
      EXPECT_EQ(active(name, "C1") || active(name, "C2"), !last) << where;

      seen.t1.push_back(text(name, "T1"));
      std::vector<std::string> shown;
      for (const auto& c : form(name).controls())
        if (c->kind() == app::Kind::PictureBox && c->visible()) shown.push_back(c->name());
      EXPECT_FALSE(shown.empty()) << where;
      const std::vector<std::string>* want = seen.pictures.empty() ? nullptr : &seen.pictures.back();
      for (const Switch& sw : kSwitches)
        if (sw.form == name && sw.step == static_cast<int>(step)) want = &sw.shown;
      if (want) {
        EXPECT_EQ(shown, *want) << where;
      }
      seen.pictures.push_back(shown);
    }
    EXPECT_FALSE(click(name, "C1")) << name << " after its last turn";
    EXPECT_FALSE(click(name, "C2")) << name << " after its last turn";
    return seen;
  }
};

TEST_F(EveryScript, ReceptionPlaysToItsEnd) {
  const Played p = play("Form2");
  EXPECT_EQ(p.t1.size(), hospital::scripts::kReception.size());
}

TEST_F(EveryScript, EveryConsultationPlaysToItsEndAndReplaysAlike) {
  for (const hospital::ConsultationSetup* s : hospital::AllConsultations()) {
    const std::string name(s->desc.name);
    ASSERT_FALSE(s->script.empty()) << name;
    const Played first = play(name);
    ASSERT_TRUE(click(name, "C4")) << name;
    EXPECT_EQ(screen(), s->free_sample ? "Form1" : "Form4") << name;
    const Played again = play(name);
    EXPECT_EQ(again.t1, first.t1) << name;
    EXPECT_EQ(again.pictures, first.pictures) << name;
    ASSERT_TRUE(click(name, "C4")) << name;
  }
}

// Leaving after any turn puts the screen back as the waiting room has it, and
// the next visit starts again from the first turn.
TEST_F(EveryScript, LeavingAfterAnyTurnStartsTheNextVisitAfresh) {
  for (const hospital::ConsultationSetup* s : hospital::AllConsultations()) {
    const std::string name(s->desc.name);
    auto& f = static_cast<hospital::Consultation&>(form(name));
    const app::FormDesc& d = f.desc();
    const std::string first = [&] {
      open(name);
      click(name, "C1");
      std::string t = text(name, "T1");
      click(name, "C4");
      return t;
    }();
    const auto turns = static_cast<int>(s->script.size());
    for (int played = 0; played <= turns; ++played) {
      const std::string where = name + " left after " + std::to_string(played) + " turns";
      open(name);
      for (int k = 0; k < played; ++k) click(name, k % 2 == 0 ? "C1" : "C2");
      ASSERT_TRUE(click(name, "C4")) << where;
      EXPECT_EQ(f.engine().ScriptStep, 0) << where;
      EXPECT_EQ(text(name, "T1"), "どうぞ、お入りくださ～い。") << where;
      EXPECT_EQ(f.width(), d.client_width + app::kFrameTwips) << where;
      for (const char* b : {"C1", "C2", "C3", "C4"}) {
        EXPECT_EQ(f[b].left(), d.control(b).left) << where << " " << b;
        EXPECT_EQ(f[b].top(), d.control(b).top) << where << " " << b;
      }
      EXPECT_FALSE(visible(name, "C1")) << where;
      EXPECT_FALSE(visible(name, "C2")) << where;
      EXPECT_TRUE(visible(name, "C3")) << where;
      EXPECT_TRUE(enabled(name, "C1")) << where;
      EXPECT_FALSE(enabled(name, "C2")) << where;
      for (const auto& c : d.controls)
        if (c.kind == app::Kind::PictureBox) {
          EXPECT_EQ(visible(name, c.name), c.name == "P1") << where << " " << c.name;
        }
      EXPECT_EQ(f["P1"].picture(), "entrance") << where;
      // The next visit's first turn is the first turn again.
      open(name);
      click(name, "C1");
      EXPECT_EQ(text(name, "T1"), first) << where;
      click(name, "C4");
    }
  }
}

TEST(CodePage932, TellsWhatTheCodePageLacks) {
  bool ok = false;
  EXPECT_EQ(ToCodePage932("ΙΙ～「」", ok), "\x83\xa7\x83\xa7\x81\x60\x81\x75\x81\x76");
  EXPECT_TRUE(ok);
  ToCodePage932("é", ok);
  EXPECT_FALSE(ok);
}

}  // namespace
