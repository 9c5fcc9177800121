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

TEST(CodePage932, TellsWhatTheCodePageLacks) {
  bool ok = false;
  EXPECT_EQ(ToCodePage932("ΙΙ～「」", ok), "\x83\xa7\x83\xa7\x81\x60\x81\x75\x81\x76");
  EXPECT_TRUE(ok);
  ToCodePage932("é", ok);
  EXPECT_FALSE(ok);
}

}  // namespace
