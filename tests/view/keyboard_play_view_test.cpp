// A race and a bout played by Enter alone, as a player at the keyboard plays
// them: every key goes to the widget that has the focus (to the window when
// none has), and the stake is typed into the input box.  The focus goes on
// to the button that moves the screen on as soon as there is one, never into
// the message line, and no text ever shows selected.
#include <gtest/gtest.h>

#include "game_view.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/convert.h"

namespace {

struct KeyboardPlay : GameViewWith<app::qt::InputBox> {
  std::string after = "the start";  // the last key, to say where a fault showed
  std::vector<std::string> faults;  // what the keyboard showed wrong, once each

  void TearDown() override {
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << all;
  }

  // The window of the screen shown, made the active one as a window manager
  // makes a window that opens.
  QWidget* screen() {
    QWidget* shown = nullptr;
    for (app::Form* f : game.created())
      if (f->visible()) shown = view->window(f->name());
    if (shown && !shown->isActiveWindow()) {
      shown->activateWindow();
      QApplication::processEvents();
    }
    return shown;
  }

  void fault(const std::string& f) {
    if (std::find(faults.begin(), faults.end(), f) == faults.end()) faults.push_back(f);
  }

  static std::string Name(QWidget* w) {
    if (!w) return "(the window)";
    if (auto* b = qobject_cast<QPushButton*>(w)) return b->text().toStdString();
    return w->objectName().toStdString();
  }
  std::string focused() { return Name(QApplication::focusWidget()); }

  // The focus on a button that can be pressed or nowhere, never in a text
  // box, and no text selected in any.
  void look() {
    QWidget* w = screen();
    if (!w) return;
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus))
      fault("after " + after + ": the text box " + Name(focus) + " has the focus");
    else if (focus && (focus->isHidden() || !focus->isEnabled()))
      fault("after " + after + ": " + Name(focus) + ", hidden or disabled, has the focus");
    for (auto* l : w->findChildren<QLineEdit*>())
      if (l->hasSelectedText())
        fault("after " + after + ": " + Name(l) + " shows \"" + l->selectedText().toStdString() +
              "\" selected");
    for (auto* t : w->findChildren<QPlainTextEdit*>())
      if (t->textCursor().hasSelection())
        fault("after " + after + ": " + Name(t) + " shows \"" +
              t->textCursor().selectedText().toStdString() + "\" selected");
  }

  static void Key(QWidget* to, Qt::Key key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &up);
  }

  // Presses a key where the keyboard sends it; returns what had the focus
  // (a button by its caption).  `meanwhile` runs once a dialogue the key
  // opens waits.
  std::string press(Qt::Key key, const QString& text,
                    const std::function<void()>& meanwhile = {}) {
    QWidget* w = screen();
    QWidget* to = QApplication::focusWidget();
    const std::string name = Name(to);
    QTimer box;
    box.setSingleShot(true);
    if (meanwhile) {
      QObject::connect(&box, &QTimer::timeout, meanwhile);
      box.start(0);
    }
    Key(to ? to : w, key, text);
    box.stop();
    const std::string pressed = key == Qt::Key_Return    ? "Enter"
                                : key == Qt::Key_Backtab ? "Shift+Tab"
                                                         : text.toStdString();
    after = pressed + " on " + name;
    game.advance(1);
    view->sync();
    look();
    return name;
  }
  std::string enter() { return press(Qt::Key_Return, QStringLiteral("\r")); }

  // Enter on the focused bet button, then the stake typed into the input box
  // and Enter there.  Returns the bet button's caption.
  std::string stake(const QString& amount) {
    return press(Qt::Key_Return, QStringLiteral("\r"), [this, amount] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!box) {
        fault("Enter opened no input box");
        return;
      }
      box->activateWindow();
      QApplication::processEvents();
      QWidget* field = QApplication::focusWidget();
      if (!qobject_cast<QLineEdit*>(field))
        fault("the input box opens with the focus on " + Name(field));
      for (QChar c : amount) Key(field, static_cast<Qt::Key>(c.unicode()), QString(c));
      Key(field, Qt::Key_Return, QStringLiteral("\r"));
      if (box->isVisible()) {
        fault("Enter left the input box open");
        box->reject();
      }
    });
  }

  // Lets the game run until `ready`, looking at the keyboard all the while.
  void wait(const std::function<bool()>& ready, const char* what, int limit_ms) {
    for (int t = 0; !ready(); t += 50) {
      if (t > limit_ms) {
        ADD_FAILURE() << "no " << what << " within " << limit_ms << " ms";
        return;
      }
      game.advance(50);
      look();
    }
  }
  static bool Pressable(const app::Control& c) { return c.visible() && c.enabled(); }

  // From the title to a game of the menu, with 1000 yen.
  void to_game(const char* choice) {
    game.click("Form1", "Label3");  // the title's choices are labels: clicked
    game.advance(1);
    view->sync();
    game.form("Form4")["Label1"].set_caption("1000");
    EXPECT_EQ(enter(), "所持金確認");
    game.click("Form4", choice);
    game.advance(1);
    view->sync();
    look();
  }
};

TEST_F(KeyboardPlay, ARaceByEnterAlone) {
  to_game("Label6");
  app::Form& race = game.form("Form6");
  EXPECT_EQ(stake(QStringLiteral("100")), "１｜ハシバミ　トオル");
  EXPECT_EQ(race["Label21"].caption(), "100");
  ASSERT_EQ(enter(), "出　　走");
  // While the runners run a typed key changes nothing on the screen.
  game.advance(1000);
  const std::string cheer = race["T1"].text();
  press(Qt::Key_X, QStringLiteral("x"));
  EXPECT_EQ(race["T1"].text(), cheer);
  wait([&] { return Pressable(race["Command1"]); }, "settle button", 60000);

  const double odds = app::Val(race["Label15"].caption());
  ASSERT_EQ(enter(), "精　　算");
  const bool won = race["Label1"].caption() == "1";
  EXPECT_EQ(race["Label20"].caption(), won ? app::CStr(1000 + 100 * odds) : "900")
      << race["T1"].text();
  ASSERT_EQ(enter(), "次のレース");
  EXPECT_EQ(race["Label29"].caption(), "2");
  EXPECT_EQ(focused(), "１｜ハシバミ　トオル");
  // Shift+Tab goes round the buttons that can be pressed, and only them.
  std::string round;
  for (int i = 0; i < 5; ++i) round += press(Qt::Key_Backtab, QString()) + "|";
  EXPECT_EQ(round, "１｜ハシバミ　トオル|５｜ノギワ　タクミ　|４｜ホリゴメ　シンヤ　|"
                   "３｜カザミネ　ヒロシ　　|２｜ツヅラ　ケンジ　　　|");
  EXPECT_EQ(focused(), "１｜ハシバミ　トオル");
}

TEST_F(KeyboardPlay, ABoutByEnterAlone) {
  to_game("Label7");
  app::Form& ring = game.form("Form7");
  EXPECT_EQ(stake(QStringLiteral("100")), "ルシア");
  EXPECT_EQ(ring["Label10"].caption(), "100");
  for (int exchange = 1; !Pressable(ring["C4"]); ++exchange) {
    ASSERT_LE(exchange, 20);
    ASSERT_EQ(enter(), "バトル開始") << "exchange " << exchange;
    wait([&] { return Pressable(ring["C1"]) || Pressable(ring["C4"]); }, "end of the exchange",
         30000);
  }
  ASSERT_EQ(enter(), "精算");
  const bool won = ring["Label5"].caption() == "0";  // ソフィ has no stamina left
  EXPECT_EQ(ring["Label7"].caption(), won ? "1200" : "900");
  EXPECT_EQ(ring["T1"].text(), won ? "やったー！" : "ああ・・・・。");
  ASSERT_EQ(enter(), "次のバトル");
  EXPECT_EQ(focused(), "ルシア");
}

}  // namespace
