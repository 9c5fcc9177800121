// The keyboard on a screen that opens: Enter presses the button that moves
// it on (入る at a consultation's door, 問　　題 at the job), and adds no
// line to the speech box that comes before it in the tab order.
#include <gtest/gtest.h>

#include "game_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "screens.h"
#include "app/qt/view.h"
#include "game/game.h"
#include "job/job_screen.h"

namespace {

struct OpeningFocusView : GameView {
  void click(const char* form, const char* control) {
    ASSERT_TRUE(game.click(form, control)) << form << "." << control;
    game.advance(1);
  }
  void to_menu_with_money() {
    click("Form1", "Label3");
    game.form("Form4")["Label1"].set_caption("100000");
    click("Form4", "Command5");
  }
  // The player presses Enter on the screen as it opens: the key goes to the
  // window's focus.  Returns the name of the widget that had it.
  std::string press_enter(const char* form) {
    QWidget* w = view->window(form);
    EXPECT_TRUE(w && w->isVisible()) << form;
    if (!w) return {};
    // As a window manager does: the window that opens becomes the active one.
    w->activateWindow();
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return "(none)";
    const std::string name = focus->objectName().toStdString();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(focus, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(focus, &up);
    game.advance(1);
    view->sync();
    return name;
  }
  std::string speech(const char* form) { return game.form(form)["T1"].text(); }
};

TEST_F(OpeningFocusView, EnterAtAConsultationsDoorGoesIn) {
  // The free sample, at the end of the reception.
  click("Form1", "Label2");
  for (int i = 0; i < 200 && !game.form("Form2")["C4"].visible(); ++i)
    click("Form2", game.form("Form2")["C1"].enabled() ? "C1" : "C2");
  click("Form2", "C4");
  view->sync();
  EXPECT_EQ(press_enter("Form8"), "C3");
  EXPECT_FALSE(game.form("Form8")["C3"].visible());
  EXPECT_EQ(speech("Form8"), "どうしたのじゃ？");
  // The focus goes on with the turn: Enter talks.
  EXPECT_EQ(press_enter("Form8"), "C1");
  click("Form8", "C4");

  // A paid department, twice: the second visit opens at the door again,
  // though the first left the focus on 終了（戻る）.
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    if (visit == 1) {
      to_menu_with_money();
    } else {
      game.form("Form4")["Label1"].set_caption("100000");
      click("Form4", "Command5");
    }
    click("Form4", "Label4");
    click("Form9", "C1");
    view->sync();
    EXPECT_EQ(speech("Form10"), "どうぞ、お入りくださ～い。");
    EXPECT_EQ(press_enter("Form10"), "C3");
    EXPECT_EQ(speech("Form10"), "どうしたのじゃ？");
    view->window("Form10")->findChild<QPushButton*>("C4")->setFocus();
    EXPECT_EQ(press_enter("Form10"), "C4");
    EXPECT_TRUE(game.form("Form4").visible());
  }
}

TEST_F(OpeningFocusView, EnterAtTheJobSetsTheFirstQuestion) {
  to_menu_with_money();
  click("Form4", "Label5");
  view->sync();
  const std::string greeting = speech("Form5");
  EXPECT_EQ(press_enter("Form5"), "Command1");
  EXPECT_TRUE(game.form<job::Form5>().QuizStep == 1);
  EXPECT_NE(speech("Form5"), greeting);
  EXPECT_TRUE(game.form("Form5")["C1"].visible());
}

}  // namespace
