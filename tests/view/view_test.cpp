// The Qt view on the offscreen platform: windows mirror the model, screens
// switch in the model's order, labels show their captions whole, the look is
// the same on any desktop, and every line of every written script fits its
// text box in the real font.
#include <gtest/gtest.h>

#include "game_view.h"

#include <QApplication>
#include <QDir>
#include <QThread>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <map>

#include "screens.h"
#include "app/convert.h"
#include "app/qt/view.h"
#include "hospital/consultation.h"
#include "hospital/reception.h"
#include "game/game.h"
#include "hospital/scripts/scripts.h"

namespace {

struct ViewFixture : GameView {
};

TEST_F(ViewFixture, TitleWindowMirrorsTheLayout) {
  QWidget* w = view->window("Form1");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->size(), QSize(400, 210));  // 6000 x 3150 twips
  EXPECT_EQ(w->windowTitle(), QStringLiteral("アドベンチャー的シミュレーション風エデュケーションゲーム"));
  EXPECT_FALSE(w->windowIcon().isNull());
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(app::qt::Picture("hospital").isNull());
  EXPECT_EQ(app::qt::Picture("hospital").deviceIndependentSize().toSize(), QSize(208, 149));
}

TEST_F(ViewFixture, ScreenSwitchesShowOneWindowAndCloseRequestsGoBack) {
  game.click("Form1", "Label2");
  EXPECT_FALSE(view->window("Form1")->isVisible());
  EXPECT_TRUE(view->window("Form2")->isVisible());
  EXPECT_FALSE(view->window("Form2")->windowFlags() & Qt::WindowCloseButtonHint);
  // No close box, but the desktop's close command takes 終了（戻る）.
  view->window("Form2")->close();
  EXPECT_FALSE(game.ended());
  EXPECT_FALSE(view->window("Form2")->isVisible());
  EXPECT_TRUE(view->window("Form1")->isVisible());
  view->window("Form1")->close();
  EXPECT_TRUE(game.ended());
}

// The focused button takes Enter (either key) as it takes Space; a held
// key's repeats, and keys with Ctrl, Alt or Shift, press nothing.  The focus
// follows the turn from button to button, and Tab reaches the buttons from
// the speech box.
TEST_F(ViewFixture, EnterPressesTheFocusedButtonAsSpaceDoes) {
  game.click("Form1", "Label2");
  view->sync();
  const auto& engine = game.form<hospital::Form2>().engine();
  struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    bool repeat;
    bool clicks;
  };
  const Press presses[] = {
      {Qt::Key_Return, Qt::NoModifier, false, true},
      {Qt::Key_Enter, Qt::KeypadModifier, false, true},
      {Qt::Key_Space, Qt::NoModifier, false, true},
      {Qt::Key_Return, Qt::NoModifier, true, false},
      {Qt::Key_Return, Qt::ControlModifier, false, false},
      {Qt::Key_A, Qt::NoModifier, false, false},
      {Qt::Key_Return, Qt::NoModifier, false, true},
  };
  // Tab leaves the speech box for the buttons instead of typing into it.
  auto* t1 = view->window("Form2")->findChild<QPlainTextEdit*>("T1");
  ASSERT_NE(t1, nullptr);
  const QString speech = t1->toPlainText();
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  QApplication::sendEvent(t1, &tab);
  EXPECT_EQ(t1->toPlainText(), speech);
  view->window("Form2")->findChild<QPushButton*>("C1")->setFocus();
  for (const Press& p : presses) {
    const int step = engine.ScriptStep;
    // The player's and the nurse's buttons take turns, and the focus goes
    // with the turn.
    auto* b = qobject_cast<QPushButton*>(view->window("Form2")->focusWidget());
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->objectName(), step % 2 == 0 ? "C1" : "C2");
    QKeyEvent down(QEvent::KeyPress, p.key, p.mods, QString(), p.repeat);
    QApplication::sendEvent(b, &down);
    QKeyEvent up(QEvent::KeyRelease, p.key, p.mods, QString(), p.repeat);
    QApplication::sendEvent(b, &up);
    EXPECT_EQ(engine.ScriptStep, step + (p.clicks ? 1 : 0))
        << "key " << p.key << " modifiers " << p.mods << " repeat " << p.repeat;
  }
}

// Every screen switch hides the old window before it shows the new one, as
// the game does, so that a window manager never places the new window aside
// of the old.  Going back (reception to title, list to menu) is where the
// order the windows were made in runs the other way.
TEST_F(ViewFixture, ScreenSwitchesHideTheOldWindowBeforeShowingTheNew) {
  struct Recorder final : QObject {
    std::vector<std::string> seen;
    bool eventFilter(QObject* o, QEvent* e) override {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && w->isWindow() && (e->type() == QEvent::Show || e->type() == QEvent::Hide))
        seen.push_back((e->type() == QEvent::Show ? "show " : "hide ") + o->objectName().toStdString());
      return false;
    }
  } recorder;
  qApp->installEventFilter(&recorder);
  struct Step {
    const char* form;
    const char* control;
    std::vector<std::string> seen;
  };
  const Step steps[] = {
      {"Form1", "Label2", {"hide Form1", "show Form2"}},    // title to reception
      {"Form2", "C5", {"hide Form2", "show Form1"}},        // and back
      {"Form1", "Label2", {"hide Form1", "show Form2"}},
      {"Form2", "C5", {"hide Form2", "show Form1"}},
      {"Form1", "Label3", {"hide Form1", "show Form4"}},    // title to menu
      {"Form4", "Command5", {}},                            // the money gate
      {"Form4", "Label4", {"hide Form4", "show Form9"}},    // menu to list
      {"Form9", "Command1", {"hide Form9", "show Form4"}},  // and back
  };
  for (const Step& s : steps) {
    recorder.seen.clear();
    ASSERT_TRUE(game.click(s.form, s.control)) << s.form << "." << s.control;
    EXPECT_EQ(recorder.seen, s.seen) << s.form << "." << s.control;
  }
  qApp->removeEventFilter(&recorder);
}

// A label's caption lies whole inside its frame, placed by its alignment:
// nothing of it is cut off at the bottom or the right.  Drawn once at the
// label's own size and once with room to spare, the caption leaves the same
// ink inside the frame.
struct Ink {
  int pixels = 0;  // inside the frame, not of the ground colour
  int right = -1;  // the rightmost column with ink
};
Ink InkOf(QLabel& l) {
  const QImage img = l.grab().toImage();
  const QRect r = l.contentsRect();
  std::map<QRgb, int> count;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) ++count[img.pixel(x, y)];
  QRgb ground = 0;
  int most = 0, total = 0;
  for (auto [rgb, n] : count) {
    if (n > most) most = n, ground = rgb;
    total += n;
  }
  Ink ink{total - most, -1};
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (img.pixel(x, y) != ground) ink.right = std::max(ink.right, x);
  return ink;
}

TEST_F(ViewFixture, EveryLabelShowsItsCaptionWhole) {
  std::vector<std::string> names = {"Form1", "Form2", "Form4", "Form5", "Form6", "Form7", "Form9"};
  for (const auto* s : hospital::AllConsultations()) names.emplace_back(s->desc.name);
  auto ink = [](QLabel& l) { return InkOf(l).pixels; };
  int checked = 0;
  for (const std::string& name : names) {
    game.form(name);
    view->sync();
    for (QLabel* l : view->window(name)->findChildren<QLabel*>()) {
      if (l->text().trimmed().isEmpty()) continue;
      const QSize size = l->size();
      const int at_size = ink(*l);
      l->resize(size + QSize(40, 40));
      const int with_room = ink(*l);
      l->resize(size);
      ++checked;
      EXPECT_EQ(at_size, with_room) << name << "." << l->objectName().toStdString() << " \""
                                    << l->text().toStdString() << "\"";
    }
  }
  EXPECT_GT(checked, 60);
}

// Every amount the money can reach reads whole in each money and stake
// label, in the screens' font: the longest money texts (nine characters, see
// game::MoneyFits) leave the same ink as with room to spare, and none of it
// under the 円 beside the label.
TEST_F(ViewFixture, TheLongestMoneyReadsWholeInEveryMoneyLabel) {
  struct Label {
    const char* form;
    const char* label;
    const char* unit;
  };
  const Label labels[] = {
      {"Form4", "Label1", "Label2"},   // the menu's money
      {"Form6", "Label20", "Label24"}, // the race's money
      {"Form6", "Label21", "Label25"}, // and stake
      {"Form7", "Label7", "Label8"},   // the wrestling's money
      {"Form7", "Label10", "Label11"}, // and stake
  };
  const std::string longest = app::MoneyText(static_cast<double>(game::kMoneyCeiling));
  ASSERT_EQ(longest.size(), game::kMoneyTextLength);
  for (const Label& m : labels) {
    for (const std::string& money : {longest, std::string("8888888.8"), std::string("1000000.5")}) {
      SCOPED_TRACE(std::string(m.form) + "." + m.label + " " + money);
      ASSERT_TRUE(game::MoneyFits(*app::Decimal::Parse(money)));
      game.form(m.form)[m.label].set_caption(money);
      view->sync();
      QWidget* w = view->window(m.form);
      auto* l = w->findChild<QLabel*>(m.label);
      auto* unit = w->findChild<QLabel*>(m.unit);
      ASSERT_TRUE(l && unit);
      const Ink at_size = InkOf(*l);
      const QSize size = l->size();
      l->resize(size + QSize(80, 40));
      const Ink with_room = InkOf(*l);
      l->resize(size);
      EXPECT_EQ(at_size.pixels, with_room.pixels);
      EXPECT_GT(at_size.pixels, 0);
      EXPECT_LT(l->x() + at_size.right, unit->x());
    }
  }
  // One character more would not fit: the limit is the labels' own.
  game.form("Form7")["Label7"].set_caption("9999999999");
  view->sync();
  auto* l = view->window("Form7")->findChild<QLabel*>("Label7");
  const Ink at_size = InkOf(*l);
  l->resize(l->size() + QSize(80, 40));
  EXPECT_NE(at_size.pixels, InkOf(*l).pixels);
}

// The screens look the same whatever style and colours the desktop gives
// Qt.  Every window, drawn as the game starts it, comes out pixel for pixel
// the same under a light desktop with the old square style and under a dark
// one with a modern style that also colours buttons, labels and text boxes
// on their own.
std::map<std::string, QImage> DrawEveryScreenOn(const char* style, QColor ground, QColor ink) {
  QPalette desktop;
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase,
                    QPalette::Light, QPalette::Midlight, QPalette::Mid})
    desktop.setColor(role, ground);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark,
                    QPalette::Shadow})
    desktop.setColor(role, ink);
  QApplication::setStyle(QString::fromLatin1(style));
  QApplication::setPalette(desktop);
  for (const char* kind : {"QAbstractButton", "QLabel", "QLineEdit", "QTextEdit"})
    QApplication::setPalette(desktop, kind);
  app::qt::UseClassicLook();

  app::VirtualClock clock;
  app::MixedRandom random;
  app::ScriptedInput input;
  game::Game game{clock, random, nullptr, input};
  screens::RegisterForms(game);
  app::qt::View view(game);
  screens::StartUp(game);
  const std::vector<std::string> names = {"Form1", "Form2", "Form4", "Form5", "Form6",
                                          "Form7", "Form9", "Form10"};
  for (const std::string& name : names) game.form(name);
  game.form("Form4")["Command5"].set_enabled(false);  // a disabled button too
  view.sync();
  std::map<std::string, QImage> shots;
  for (const std::string& name : names) shots[name] = view.window(name)->grab().toImage();
  return shots;
}

TEST(ClassicLook, EveryDesktopGetsTheSameScreens) {
  const auto light = DrawEveryScreenOn("Windows", QColor(246, 245, 244), QColor(20, 20, 20));
  const auto dark = DrawEveryScreenOn("Fusion", QColor(45, 45, 48), QColor(230, 230, 230));
  for (const auto& [name, img] : light) EXPECT_TRUE(img == dark.at(name)) << name;
}

// Every picture a screen names is drawn.
TEST_F(ViewFixture, EveryPictureNamedByAScreenExists) {
  std::vector<std::string> names = {"Form1", "Form2", "Form4", "Form5", "Form6", "Form7", "Form9"};
  for (const auto* s : hospital::AllConsultations())
    names.emplace_back(s->desc.name);
  int checked = 0;
  for (const std::string& name : names) {
    const app::FormDesc& d = game.form(name).desc();
    if (!d.icon.empty()) {
      EXPECT_FALSE(app::qt::Picture(std::string(d.icon)).isNull()) << name;
    }
    for (const app::ControlDesc& c : d.controls)
      if (!c.picture.empty()) {
        ++checked;
        EXPECT_FALSE(app::qt::Picture(std::string(c.picture)).isNull())
            << name << "." << c.name << ": no picture " << c.picture;
      }
  }
  EXPECT_GT(checked, 60);
  EXPECT_THROW(app::qt::Picture("no_such_picture"), std::logic_error);
}

// The view decodes every picture on a thread of its own once the event
// loop runs, so that a screen full of pictures shows on its first visit
// without decoding them; the thread then ends, and a picture taken from it
// is the picture itself, pixel for pixel.
TEST_F(ViewFixture, PicturesDecodedAheadAreThePicturesThemselvesAndTheThreadEnds) {
  auto threads = [] { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs |
                                                                             QDir::NoDotAndDotDot).size(); };
  const auto before = threads();
  QCoreApplication::processEvents();  // the decoder starts
  for (int i = 0; i < 500 && threads() > before; ++i) QThread::msleep(10);
  EXPECT_EQ(threads(), before) << "the decoder thread is still there after 5 s";
  for (const char* id : {"wrestling_p01", "race_track", "race_r3_f4", "nurse"}) {
    const QImage ahead = app::qt::Picture(id).toImage();
    const QImage loaded = QImage(QStringLiteral(":/pictures/%1.png").arg(id)).convertToFormat(ahead.format());
    EXPECT_FALSE(ahead.isNull()) << id;
    EXPECT_EQ(ahead, loaded) << id;
  }
}

// Every picture box is opaque to the frame: its picture covers what it
// can of the area inside the frame with no transparent pixel, and where a
// picture is smaller than its box, the box has a colour of its own, the one
// the picture's edge there shows most, so that no line of the form's colour
// shows inside it.  The images a box holds are opaque too.
TEST_F(ViewFixture, EveryPictureBoxIsOpaqueToItsFrame) {
  std::vector<std::string> names = {"Form1", "Form2", "Form5", "Form6", "Form7"};
  for (const auto* s : hospital::AllConsultations()) names.emplace_back(s->desc.name);
  auto most = [](const QImage& img, QRect r) {
    std::map<QRgb, int> count;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) ++count[img.pixel(x, y)];
    return std::max_element(count.begin(), count.end(),
                            [](auto a, auto b) { return a.second < b.second; })->first;
  };
  int checked = 0;
  for (const std::string& name : names) {
    const app::FormDesc& d = game.form(name).desc();
    for (const app::ControlDesc& c : d.controls) {
      if (c.picture.empty()) continue;
      SCOPED_TRACE(name + "." + std::string(c.name) + " " + std::string(c.picture));
      const QImage img = app::qt::Picture(std::string(c.picture)).toImage().convertToFormat(
          QImage::Format_ARGB32);
      const QSize size = app::qt::Picture(std::string(c.picture)).deviceIndependentSize().toSize();
      const int inset = c.kind == app::Kind::PictureBox && c.border ? 2 : 0;
      const QSize inner = c.kind == app::Kind::PictureBox
                              ? QSize((c.width + 7) / 15 - 2 * inset, (c.height + 7) / 15 - 2 * inset)
                              : size;
      const QSize shown = size.boundedTo(inner);
      const double scale = static_cast<double>(img.width()) / size.width();
      int clear = 0;
      for (int y = 0; y < shown.height() * scale; ++y)
        for (int x = 0; x < shown.width() * scale; ++x) clear += qAlpha(img.pixel(x, y)) < 255;
      EXPECT_EQ(clear, 0);
      ++checked;
      if (shown == inner) continue;
      ASSERT_TRUE(c.back.has_value()) << "the picture leaves part of the box bare";
      const QRgb back = qRgb(c.back->r, c.back->g, c.back->b);
      const int w = static_cast<int>(shown.width() * scale), h = static_cast<int>(shown.height() * scale);
      if (shown.width() < inner.width()) {
        EXPECT_EQ(most(img, QRect(w - 1, 0, 1, h)), back) << "right edge";
      }
      if (shown.height() < inner.height()) {
        EXPECT_EQ(most(img, QRect(0, h - 1, w, 1)), back) << "bottom edge";
      }
    }
  }
  EXPECT_GT(checked, 90);
}

// The race's lines stay whole where runners stand on them (at the gate, and
// every runner finished at the goal), and the runners keep inside the
// track's frame.
TEST_F(ViewFixture, TheTrackLinesLieAboveTheRunnersInsideTheFrame) {
  game.click("Form1", "Label3");
  game.click("Form4", "Command5");
  game.click("Form4", "Label6");
  app::Form& race = game.form("Form6");
  for (int k = 1; k <= 5; ++k) {
    race["Image" + std::to_string(10 * (k - 1) + 9)].set_visible(true);   // the winner's frame
    race["Image" + std::to_string(10 * (k - 1) + 7)].set_left(6480);    // and the finish frame
  }
  view->sync();
  auto* track = view->window("Form6")->findChild<QWidget*>("Picture6");
  ASSERT_NE(track, nullptr);
  const QImage img = track->grab().toImage();
  const QRgb chalk = qRgb(255, 255, 255);
  const int inset = 2, w = img.width(), h = img.height();
  for (const char* name : {"Line5", "Line6"}) {
    const int x = inset + race[name].left() / app::kTwipsPerPixel;
    int broken = 0;
    for (int y = inset; y < h - inset; ++y) broken += img.pixel(x, y) != chalk;
    EXPECT_EQ(broken, 0) << name;
  }
  for (const char* name : {"Line1", "Line2", "Line3", "Line4"}) {
    const int y = inset + race[name].top() / app::kTwipsPerPixel;
    int broken = 0;
    for (int x = inset; x < w - inset; ++x) broken += img.pixel(x, y) != chalk;
    EXPECT_EQ(broken, 0) << name;
  }
  // The sunken frame: grey and dark grey on the left, white and face grey on
  // the right, whole beside the runners at the gate and at the goal.
  const QPalette pal = track->palette();
  for (int y = 2; y < h - 2; ++y) {
    ASSERT_EQ(img.pixel(0, y), pal.color(QPalette::Dark).rgb()) << y;
    ASSERT_EQ(img.pixel(1, y), pal.color(QPalette::Shadow).rgb()) << y;
    ASSERT_EQ(img.pixel(w - 2, y), pal.color(QPalette::Midlight).rgb()) << y;
    ASSERT_EQ(img.pixel(w - 1, y), pal.color(QPalette::Light).rgb()) << y;
  }
}

// The widest line a text box shows without wrapping, in pixels.
int InnerWidth(const app::Control& t1) { return t1.width() / app::kTwipsPerPixel - 4 - 4; }

TEST_F(ViewFixture, EveryScriptLineFitsItsTextBox) {
  QFont font = app::qt::MakeFont(app::Font{});
  QFontMetrics fm(font);
  struct Screen {
    const char* form;
    dialogue::Script script;
  };
  std::vector<Screen> screens = {{"Form2", hospital::scripts::kReception}};
  for (const auto* s : hospital::AllConsultations())
    screens.push_back({s->desc.name.data(), s->script});
  int widest = 0;
  for (const auto& s : screens) {
    const int limit = InnerWidth(game.form(s.form)["T1"]);
    // The measure holds for the box as the view draws it: frame and margins
    // leave the text at least that much room.
    view->sync();
    const auto* box = view->window(s.form)->findChild<QPlainTextEdit*>("T1");
    ASSERT_NE(box, nullptr) << s.form;
    EXPECT_GE(box->contentsRect().width() - 2 * box->document()->documentMargin(), limit) << s.form;
    for (std::size_t step = 0; step < s.script.size(); ++step)
      for (std::string_view raw : s.script[step].lines) {
        std::string line;
        for (char c : raw) line += c == '\x01' ? "なるほど。" : c == '\x02' ? "ふむふむ。" : std::string(1, c);
        const int w = fm.horizontalAdvance(QString::fromStdString(line));
        widest = std::max(widest, w);
        EXPECT_LE(w, limit) << s.form << " step " << step << ": " << line;
      }
  }
  RecordProperty("widest", widest);
}

}  // namespace
