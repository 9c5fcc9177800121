// The forms runtime: lazy creation, click dispatch, timers, the input box,
// the end of the program.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"

namespace {
using app::ControlDesc;
using app::Kind;

constexpr ControlDesc kControls[] = {
    {.kind = Kind::Button, .name = "B", .text = "b"},
    {.kind = Kind::Button, .name = "Hidden", .visible = false},
    {.kind = Kind::Button, .name = "Off", .enabled = false},
    {.kind = Kind::PictureBox, .name = "P", .picture = "pic"},
    {.kind = Kind::Timer, .name = "T1", .enabled = false, .interval = 1},
    {.kind = Kind::Timer, .name = "T2", .enabled = false, .interval = 100},
    {.kind = Kind::Timer, .name = "T3", .enabled = false, .interval = 100},
};

std::vector<std::string> g_log;

struct TestForm : app::Form {
  static inline int loads = 0;
  explicit TestForm(app::App& a, std::string_view form_name)
      : Form(a, app::FormDesc{.name = form_name, .caption = "t", .controls = kControls}) {
    on_click("B", [this] { on_b(); });
    on_click("Hidden", [] { g_log.push_back("hidden"); });
    on_click("Off", [] { g_log.push_back("off"); });
    on_timer("T1", [this] { g_log.push_back(name() + ".T1@" + std::to_string(app().now())); });
    on_timer("T2", [this] { g_log.push_back(name() + ".T2@" + std::to_string(app().now())); });
    on_timer("T3", [this] { g_log.push_back(name() + ".T3@" + std::to_string(app().now())); });
  }
  std::function<void()> on_b = [] {};
  std::function<void()> load = [] {};
  using Form::on_click;
  using Form::on_timer;
  void Form_Load() override {
    ++loads;
    g_log.push_back("load " + name());
    load();
  }
};

struct Platform : ::testing::Test {
  app::VirtualClock clock;
  app::MixedRandom random;
  app::ScriptedInput input;
  app::App a{clock, random, nullptr, input};
  Platform() {
    g_log.clear();
    for (const char* n : {"A", "B", "C"})
      a.register_form(n, [n](app::App& x) { return std::make_unique<TestForm>(x, n); });
  }
  TestForm& f(const char* n) { return static_cast<TestForm&>(a.form(n)); }
};

TEST_F(Platform, LoadRunsInsideTheFirstTouchOnlyAndNestsHidden) {
  EXPECT_FALSE(a.exists("A"));
  g_log.push_back("before");
  // A's load borrows a picture of B: B is created hidden, its load runs first.
  a.register_form("A", [this](app::App& x) {
    auto t = std::make_unique<TestForm>(x, "A");
    t->load = [this, raw = t.get()] {
      raw->operator[]("P").set_picture(f("B")["P"].picture());
      f("A")["B"].set_text("self");  // touching itself does not recreate it
    };
    return t;
  });
  f("A").show();
  g_log.push_back("after");
  EXPECT_EQ(g_log, (std::vector<std::string>{"before", "load A", "load B", "after"}));
  EXPECT_TRUE(f("A").visible());
  EXPECT_FALSE(f("B").visible());
  EXPECT_EQ(f("A")["B"].text(), "self");
  f("A").hide();
  f("A").show();
  EXPECT_EQ(a.created().size(), 2u);
}

TEST_F(Platform, ClicksReachOnlyVisibleEnabledControlsOfVisibleForms) {
  int n = 0;
  f("A").on_b = [&] { ++n; };
  EXPECT_FALSE(a.click("A", "B"));  // form hidden
  f("A").show();
  EXPECT_TRUE(a.click("A", "B"));
  EXPECT_FALSE(a.click("A", "Hidden"));
  EXPECT_FALSE(a.click("A", "Off"));
  f("A")["B"].set_enabled(false);
  EXPECT_FALSE(a.click("A", "B"));
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(g_log.size() == 1);  // just the load
}

// A misspelt name is an error with the name in its message, never a handler
// that silently never runs.
TEST_F(Platform, MisspeltNamesFailLoudly) {
  auto message = [](const std::function<void()>& fn) {
    try {
      fn();
    } catch (const std::logic_error& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([&] { f("A").on_click("Bb", [] {}); }), "A has no control Bb");
  EXPECT_EQ(message([&] { f("A").on_timer("T9", [] {}); }), "A has no timer T9");
  EXPECT_EQ(message([&] { f("A")["Q"]; }), "A has no control Q");
  EXPECT_EQ(message([&] { f("A").desc().control("Q"); }), "A lays out no control Q");
  EXPECT_EQ(message([&] { a.form("Z"); }), "no form Z");
}

TEST_F(Platform, TimerEnabledInAClickTicksAfterTheClick) {
  f("A").show();
  f("A").on_b = [&] {
    f("A").timer("T1").set_enabled(true);
    a.advance(5);  // ignored: a tick never interrupts a procedure... (advance is the test's own)
    g_log.push_back("click end");
  };
  g_log.clear();
  // advance() from inside a handler is a test-only call; use run_due instead.
  f("A").on_b = [&] {
    f("A").timer("T1").set_enabled(true);
    clock.set(clock.now_ms() + 50);
    a.run_due();
    g_log.push_back("click end");
  };
  a.click("A", "B");
  EXPECT_EQ(g_log, (std::vector<std::string>{"click end"}));
  a.run_due();
  ASSERT_GE(g_log.size(), 2u);
  EXPECT_EQ(g_log[1], "A.T1@1");
}

TEST_F(Platform, TimerRules) {
  auto& t2 = f("A").timer("T2");
  auto& t3 = f("A").timer("T3");
  // Interval 0 never ticks; a restart by writing Interval; disabled while due.
  t2.set_enabled(true);
  a.advance(50);
  t2.set_interval(100);  // restarts: next tick at 150
  t3.set_enabled(true);  // due at 150 too, armed later
  a.advance(100);
  EXPECT_EQ(g_log, (std::vector<std::string>{"load A", "A.T2@150", "A.T3@150"}));
  g_log.clear();
  // A handler that disables the other timer due at the same moment cancels it.
  t2.handler = [&] {
    g_log.push_back("T2");
    t3.set_enabled(false);
  };
  a.advance(100);
  EXPECT_EQ(g_log, (std::vector<std::string>{"T2"}));
  g_log.clear();
  // A handler writes its own interval: the time to its next tick.
  t2.handler = [&] {
    g_log.push_back("T2@" + std::to_string(a.now()));
    t2.set_interval(30);
  };
  a.advance(100);
  a.advance(90);
  EXPECT_EQ(g_log, (std::vector<std::string>{"T2@350", "T2@380", "T2@410", "T2@440"}));
  t2.set_interval(0);
  g_log.clear();
  a.advance(1000);
  EXPECT_TRUE(g_log.empty());
  t2.set_interval(100);
  t2.set_enabled(false);
  t2.set_enabled(true);  // a fresh countdown from now
  a.advance(99);
  EXPECT_TRUE(g_log.empty());
  a.advance(1);
  EXPECT_EQ(g_log.size(), 1u);
}

TEST_F(Platform, PeriodicTicksKeepToIdealDeadlines) {
  auto& t2 = f("A").timer("T2");
  t2.set_enabled(true);
  a.advance(1000);
  ASSERT_EQ(g_log.size(), 11u);
  EXPECT_EQ(g_log.back(), "A.T2@1000");
}

TEST_F(Platform, HiddenFormsKeepTicking) {
  f("A").timer("T2").set_enabled(true);
  EXPECT_FALSE(f("A").visible());
  a.advance(100);
  EXPECT_EQ(g_log.back(), "A.T2@100");
}

TEST_F(Platform, EndStopsEverythingAtOnce) {
  f("A").show();
  f("B").timer("T2").set_enabled(true);
  bool after = false;
  f("A").on_b = [&] {
    a.end_program();
    after = true;
  };
  a.click("A", "B");
  EXPECT_FALSE(after);
  EXPECT_TRUE(a.ended());
  g_log.clear();
  a.advance(1000);
  EXPECT_TRUE(g_log.empty());
  f("A").on_b = [&] { after = true; };
  EXPECT_FALSE(a.click("A", "B"));
  EXPECT_FALSE(after);
}

// An error that escapes a click or a tick reaches the caller, and the game
// goes on from where it stood: its timers tick on the live clock, clicks are
// taken, and events run at their own times.
TEST_F(Platform, AnErrorEscapingAnEventLeavesTheTimersTicking) {
  f("A").show();
  auto& t2 = f("A").timer("T2");
  f("A").on_b = [&] {
    t2.set_enabled(true);
    f("A")["Q"];  // a misspelt name
  };
  EXPECT_THROW(a.click("A", "B"), std::logic_error);
  clock.set(100);
  a.run_due();
  EXPECT_EQ(g_log.back(), "A.T2@100");
  EXPECT_EQ(a.now(), 100);

  t2.handler = [&] { throw std::runtime_error("in a tick"); };
  clock.set(200);
  EXPECT_THROW(a.run_due(), std::runtime_error);
  t2.handler = [&] { g_log.push_back("T2@" + std::to_string(a.now())); };
  clock.set(300);
  a.run_due();
  EXPECT_EQ(g_log.back(), "T2@300");

  f("A").on_b = [&] { g_log.push_back("clicked@" + std::to_string(a.now())); };
  clock.set(310);
  EXPECT_TRUE(a.click("A", "B"));
  EXPECT_EQ(g_log.back(), "clicked@310");
}

TEST_F(Platform, InputBoxIsModalWhileTimersTick) {
  f("A").show();
  f("A").timer("T2").set_enabled(true);
  bool clicked_inside = true;
  input.answers = {"300"};
  input.peek = [&](app::App& x, const std::string&, const std::string&) {
    clicked_inside = x.click("A", "Off") || x.click("A", "B");
    clock.set(250);
    x.run_due();  // the music keeps playing while the box is open
  };
  std::string got;
  f("A").on_b = [&] { got = a.input_box("prompt", "title"); };
  a.click("A", "B");
  EXPECT_EQ(got, "300");
  EXPECT_FALSE(clicked_inside);
  EXPECT_EQ(input.asked.at(0), (std::pair<std::string, std::string>{"prompt", "title"}));
  EXPECT_EQ(g_log.back(), "A.T2@200");
  input.answers.clear();
  a.click("A", "B");  // Cancel
  EXPECT_EQ(got, "");
}

TEST(Random, DrawsAtTheSameClockReadingDifferAndStayBelowOne) {
  app::MixedRandom r;
  r.randomize(42);
  float a = r.rnd();
  r.randomize(42);
  float b = r.rnd();
  EXPECT_NE(a, b);
  for (int i = 0; i < 100000; ++i) {
    r.randomize(7);
    float x = r.rnd();
    ASSERT_GE(x, 0.0f);
    ASSERT_LT(x, 1.0f);
  }
}

struct FixedRandom : app::RandomSource {
  float value;
  explicit FixedRandom(float v) : value(v) {}
  void randomize(std::uint64_t) override {}
  float rnd() override { return value; }
};

TEST(Random, BandDrawNeverReachesN) {
  const float largest = 16777215.0f / 16777216.0f;
  for (float n : {30.0f, 40.0f, 69.0f, 200.0f, 209.0f, 300.0f, 5999.0f}) {
    FixedRandom top(largest), bottom(0.0f);
    EXPECT_EQ(app::BandDraw(top, n), n - 1) << n;
    EXPECT_EQ(app::BandDraw(bottom, n), 0.0f) << n;
  }
}

}  // namespace
