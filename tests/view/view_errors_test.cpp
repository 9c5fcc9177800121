// An error that escapes the game in the live program: a click or a tick that
// fails ends the program with the error's message, from the view's own
// handler, before it can unwind through Qt.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <stdexcept>

#include "app/app.h"
#include "app/qt/view.h"

namespace {

constexpr app::ControlDesc kControls[] = {
    {.kind = app::Kind::Button, .name = "B", .text = "b"},
    {.kind = app::Kind::Timer, .name = "T", .enabled = false, .interval = 1},
};

struct Failing final : app::Form {
  explicit Failing(app::App& a) : Form(a, app::FormDesc{.name = "F", .caption = "f", .controls = kControls}) {
    on_click("B", [this] { (*this)["Q"]; });
    on_timer("T", [] { throw std::runtime_error("the tick failed"); });
  }
};

struct ViewErrors : ::testing::Test {
  app::SteadyClock clock;
  app::MixedRandom random;
  app::ScriptedInput input;
  app::App game{clock, random, nullptr, input};
  std::unique_ptr<app::qt::View> view;
  ViewErrors() {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    game.register_form("F", [](app::App& a) { return std::make_unique<Failing>(a); });
    view = std::make_unique<app::qt::View>(game);
    game.form("F").show();
    view->sync();
  }
};

TEST_F(ViewErrors, AFailingClickEndsTheProgramWithItsMessage) {
  auto* button = view->window("F")->findChild<QPushButton*>("B");
  ASSERT_NE(button, nullptr);
  EXPECT_DEATH(button->click(), "F has no control Q");
}

TEST_F(ViewErrors, AFailingTickEndsTheProgramWithItsMessage) {
  EXPECT_DEATH(
      {
        game.form("F").timer("T").set_enabled(true);
        view->sync();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      },
      "the tick failed");
}

}  // namespace
