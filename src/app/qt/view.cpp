#include "app/qt/view.h"

#include <QApplication>
#include <stdexcept>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace app::qt {
namespace {

// A button the player can press: shown and enabled.
bool Pressable(const QWidget* b) { return b->isEnabled() && !b->isHidden(); }

int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
QRect Rect(const Control& c) { return {Px(c.left()), Px(c.top()), Px(c.width()), Px(c.height())}; }
QColor Color(Rgb c) { return QColor(c.r, c.g, c.b); }
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A text box shows CR LF pairs as line breaks.
QString BoxText(const std::string& s) {
  QString t = Q(s);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t;
}

// Qt lets no exception unwind through its frames, and a game whose event
// failed half-way must not play on: an error that reaches the view from the
// game ends the program here, with its message.
template <class F>
void AtSlot(F&& f) noexcept {
  try {
    f();
  } catch (const std::exception& e) {
    qFatal("%s", e.what());
  } catch (...) {
    qFatal("an error of unknown kind");
  }
}

Qt::Alignment Alignment(Align a) {
  switch (a) {
    case Align::Center: return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Right: return Qt::AlignRight | Qt::AlignTop;
    case Align::Left: break;
  }
  return Qt::AlignLeft | Qt::AlignTop;
}

// A picture box.  Inside its frame lies its client area, where the picture
// is drawn unscaled from the top-left; the images it holds are placed there
// in the client's coordinates and cut off at the frame, and its lines are
// drawn above them, so that no image hides a line.
class PictureWidget final : public QWidget {
 public:
  PictureWidget(QWidget* parent, bool border)
      : QWidget(parent), border_(border), client_(new Client(this)), layer_(new LineLayer(this)) {}
  void set_picture(const QPixmap& p) {
    client_->pixmap = p;
    client_->update();
  }
  // The parent of the images the box holds.
  QWidget* client() const { return client_; }
  void add_line(const Control* line) { layer_->lines.push_back(line); }
  // Once the box holds its images: the lines go above them.
  void raise_lines() { layer_->raise(); }
  void update_lines() { layer_->update(); }

 protected:
  void resizeEvent(QResizeEvent*) override {
    const int inset = border_ ? 2 : 0;
    client_->setGeometry(rect().adjusted(inset, inset, -inset, -inset));
    layer_->setGeometry(client_->rect());
  }
  void paintEvent(QPaintEvent*) override {
    if (!border_) return;
    // A sunken two-pixel frame in the palette's bevel colours.
    QPainter p(this);
    const QPalette& pal = palette();
    const QRect r = rect();
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(pal.color(QPalette::Shadow));
    p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
    p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(pal.color(QPalette::Midlight));
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
  }

 private:
  struct Client final : QWidget {
    explicit Client(QWidget* box) : QWidget(box) {}
    QPixmap pixmap;
    void paintEvent(QPaintEvent*) override {
      if (pixmap.isNull()) return;
      QPainter p(this);
      p.drawPixmap(0, 0, pixmap);
    }
  };
  // The lines, over the client area and everything in it; clicks go
  // through to what lies below.
  struct LineLayer final : QWidget {
    explicit LineLayer(PictureWidget* box) : QWidget(box->client_) {
      setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    std::vector<const Control*> lines;
    void paintEvent(QPaintEvent*) override {
      QPainter p(this);
      for (const Control* l : lines) {
        if (!l->visible()) continue;
        p.setPen(QPen(Color(l->desc().fore.value_or(Rgb{})), 1));
        p.drawLine(QPoint(Px(l->left()), Px(l->top())), QPoint(Px(l->desc().x2), Px(l->desc().y2)));
      }
    }
  };
  bool border_;
  Client* client_;
  LineLayer* layer_;
};

class ClickLabel final : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> clicked;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (clicked) clicked();
    QLabel::mousePressEvent(e);
  }
};

// A command button that Enter presses as well as Space, as keyboard
// players expect of the focused button.
class Button final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      if (!e->isAutoRepeat()) click();
      return;
    }
    QPushButton::keyPressEvent(e);
  }
};

}  // namespace

QString FontFamily(std::string_view name) {
  if (name == "ＭＳ Ｐ明朝") return QStringLiteral("IPAPMincho");
  if (name == "ＭＳ 明朝") return QStringLiteral("IPAMincho");
  if (name == "ＭＳ ゴシック") return QStringLiteral("IPAGothic");
  return QStringLiteral("IPAPGothic");
}

QFont MakeFont(const Font& f) {
  QFont font(FontFamily(f.name));
  // Points at 96 dots per inch, as the layouts were made; Qt scales the
  // logical pixels for high-density screens.
  font.setPixelSize(static_cast<int>(f.points * 96.0 / 72.0 + 0.5));
  font.setBold(f.bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QPalette ClassicPalette() {
  const QColor face(212, 208, 200), white(255, 255, 255), black(0, 0, 0);
  const QColor shadow(128, 128, 128), dark_shadow(64, 64, 64);
  // Built from the face colour alone, not from the palette in force.
  QPalette p(face, face);
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool off = group == QPalette::Disabled;
    const QColor ink = off ? shadow : black;
    p.setColor(group, QPalette::Window, face);
    p.setColor(group, QPalette::WindowText, ink);
    p.setColor(group, QPalette::Base, white);
    p.setColor(group, QPalette::AlternateBase, face);
    p.setColor(group, QPalette::Text, ink);
    p.setColor(group, QPalette::PlaceholderText, shadow);
    p.setColor(group, QPalette::Button, face);
    p.setColor(group, QPalette::ButtonText, ink);
    p.setColor(group, QPalette::BrightText, white);
    // The bevels: white and face on the lit sides, grey and dark grey in
    // the shade.
    p.setColor(group, QPalette::Light, white);
    p.setColor(group, QPalette::Midlight, face);
    p.setColor(group, QPalette::Mid, QColor(160, 160, 160));
    p.setColor(group, QPalette::Dark, shadow);
    p.setColor(group, QPalette::Shadow, dark_shadow);
    p.setColor(group, QPalette::Highlight, off ? shadow : QColor(10, 36, 106));
    p.setColor(group, QPalette::HighlightedText, white);
    p.setColor(group, QPalette::Link, QColor(0, 0, 255));
    p.setColor(group, QPalette::LinkVisited, QColor(128, 0, 128));
    p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(group, QPalette::ToolTipText, black);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    p.setColor(group, QPalette::Accent, off ? shadow : QColor(10, 36, 106));
#endif
  }
  return p;
}

void UseClassicLook() {
  if (QApplication::style()->name() != QStringLiteral("windows"))
    QApplication::setStyle(QStringLiteral("Windows"));
  // Every role of every group is set, so nothing of the desktop's palette
  // shows through; setting the application's palette also drops the
  // palettes a desktop theme gives kinds of widgets (buttons, labels, text
  // boxes) of their own.
  QApplication::setPalette(ClassicPalette());
}

namespace {

// Sharp on high-density screens: the pictures drawn at twice their size.
bool Dense() { return qApp && qApp->devicePixelRatio() > 1.0; }

QString PicturePath(const QString& key, bool dense) {
  return QStringLiteral(":/pictures/%1%2.png").arg(key, dense ? "@2x" : "");
}

// Pictures decoded ahead of their first show by the view's decoder thread,
// each handed over once to Picture(), which keeps it from then on.
struct DecodedAhead {
  std::mutex mu;
  QHash<QString, QImage> images;  // by resource path
  std::optional<QImage> take(const QString& path) {
    std::lock_guard lock(mu);
    auto it = images.find(path);
    if (it == images.end()) return std::nullopt;
    QImage image = std::move(*it);
    images.erase(it);
    return image;
  }
};
DecodedAhead& Ahead() {
  static DecodedAhead ahead;
  return ahead;
}

}  // namespace

QPixmap Picture(const std::string& id) {
  static QHash<QString, QPixmap> cache;
  if (id.empty()) return {};
  const QString key = Q(id);
  if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
  const bool dense = Dense();
  const QString path = PicturePath(key, dense);
  std::optional<QImage> ready = Ahead().take(path);
  QPixmap pm = ready ? QPixmap::fromImage(std::move(*ready)) : QPixmap(path);
  // A name without a picture is a fault of the screen that names it: say so
  // rather than show an empty box.
  if (pm.isNull()) throw std::logic_error("no picture " + id);
  if (dense) pm.setDevicePixelRatio(2.0);
  cache.insert(key, pm);
  return pm;
}

class FormWindow final : public QWidget {
 public:
  FormWindow(App& app, Form& form) : app_(app), form_(form) {
    const FormDesc& d = form.desc();
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (d.close_box) flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setObjectName(Q(form.name()));
    setWindowTitle(Q(d.caption));
    if (QPixmap icon = Picture(std::string(d.icon)); !icon.isNull()) setWindowIcon(QIcon(icon));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Color(d.back));
    setPalette(pal);
    setFont(MakeFont(d.font));
    for (const auto& c : form.controls()) build(*c);
    // Images and lines belong to their picture boxes.
    for (auto& [c, w] : widgets_) {
      const auto& container = c->desc().container;
      if (container.empty()) continue;
      auto* box = static_cast<PictureWidget*>(widgets_of(container));
      if (c->kind() == Kind::Line) {
        box->add_line(c);
      } else if (w) {
        w->setParent(box->client());
      }
    }
    for (auto& [c, w] : widgets_)
      if (c->kind() == Kind::PictureBox) static_cast<PictureWidget*>(w)->raise_lines();
    resize_client();
  }

  // Mirrors the form's size and controls; its visibility is left to
  // show_or_hide, which the view runs for every window afterwards.
  void sync(bool force = false) {
    if (force || form_.revision() != form_rev_) {
      form_rev_ = form_.revision();
      resize_client();
    }
    QWidget* focused = qobject_cast<QPushButton*>(focusWidget());
    const bool waiting = !focusWidget();
    for (auto& [c, w] : widgets_) {
      if (!force && revisions_[c] == c->revision()) continue;
      revisions_[c] = c->revision();
      apply(*c, w);
    }
    // The keyboard focus goes on with the game: when the focused button can
    // no longer be pressed (話す hands the turn to 相手が話す, 出　　走 sets
    // the runners off), it goes to the button that moves the screen on, not
    // to whatever the tab order reaches next.  While there is none (a race
    // runs, a bout's exchange is fought) no control holds it, and the first
    // button that can be pressed again (精　　算, バトル開始) takes it.
    if ((focused && !Pressable(focused)) || waiting) {
      if (QWidget* b = widgets_of(form_.focus_button())) {
        b->setFocus(Qt::TabFocusReason);
      } else if (QWidget* f = focusWidget()) {
        f->clearFocus();
      }
    }
  }

  // Hides the window when its form is hidden (`showing` false), or shows it
  // when its form is shown (`showing` true).  A window shown again asks for
  // the place it had when it was hidden, wherever the player had moved it;
  // the first time, the window system places it.
  void show_or_hide(bool showing) {
    if (form_.visible() != showing || isVisible() == showing) return;
    if (!showing) {
      place_ = geometry().topLeft();
      hide();
      return;
    }
    if (place_ && windowHandle()) windowHandle()->setPosition(*place_);
    show();
    // Each time the screen opens, the focus starts on the button that moves
    // it on, not in the text box first in the tab order, nor on a button the
    // last visit left it on.
    if (QWidget* b = widgets_of(form_.focus_button())) b->setFocus(Qt::ActiveWindowFocusReason);
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    AtSlot([this] { app_.close_request(form_.name()); });
  }

 private:
  void resize_client() {
    setFixedSize(Px(form_.client_width()), Px(form_.client_height()));
  }

  void build(const Control& c) {
    const ControlDesc& d = c.desc();
    QWidget* w = nullptr;
    const std::string form = form_.name(), name = c.name();
    auto click = [this, form, name] { AtSlot([&] { app_.click(form, name); }); };
    switch (c.kind()) {
      case Kind::Label: {
        auto* l = new ClickLabel(this);
        l->clicked = click;
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Alignment(d.align));
        // The caption starts right inside the frame, where its alignment
        // puts it: no indent (Qt's default for a framed label is half an
        // "x", which pushes the text past the bottom or right edge).
        l->setIndent(0);
        l->setMargin(0);
        if (d.border) {
          l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
          l->setLineWidth(1);
        }
        w = l;
        break;
      }
      case Kind::Button: {
        auto* b = new Button(this);
        b->setFocusPolicy(Qt::TabFocus);
        QObject::connect(b, &QPushButton::clicked, b, click);
        w = b;
        break;
      }
      case Kind::TextBox: {
        // The text boxes show the game's speech and messages: Tab and the
        // focus going on with the game pass them by, so that no key meant
        // for a button types into them and no text shows selected (a line
        // edit selects all it holds when Tab brings the focus).  A click
        // still puts the caret there.
        if (d.multiline) {
          auto* t = new QPlainTextEdit(this);
          t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
          t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
          t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
          // Tab moves on to the buttons, as in every text box of the
          // platform, instead of typing a tab into the speech.
          t->setTabChangesFocus(true);
          t->setFocusPolicy(Qt::ClickFocus);
          t->document()->setDocumentMargin(2);
          QObject::connect(t, &QPlainTextEdit::textChanged, t, [this, t, &c] {
            if (!syncing_) {
              QString s = t->toPlainText();
              s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
              const_cast<Control&>(c).set_text_from_view(s.toStdString());
            }
          });
          w = t;
        } else {
          auto* t = new QLineEdit(this);
          t->setFocusPolicy(Qt::ClickFocus);
          QObject::connect(t, &QLineEdit::textEdited, t, [&c](const QString& s) {
            const_cast<Control&>(c).set_text_from_view(s.toStdString());
          });
          w = t;
        }
        break;
      }
      case Kind::PictureBox:
        w = new PictureWidget(this, d.border);
        break;
      case Kind::Image: {
        auto* l = new ClickLabel(this);
        l->clicked = click;
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = l;
        break;
      }
      case Kind::Line:
      case Kind::Timer:
      case Kind::Media:
        break;
    }
    if (w) {
      w->setObjectName(Q(d.name));
      if (d.font) w->setFont(MakeFont(*d.font));
      QPalette pal = w->palette();
      if (d.back) {
        pal.setColor(QPalette::Window, Color(*d.back));
        pal.setColor(QPalette::Base, Color(*d.back));
        pal.setColor(QPalette::Button, Color(*d.back));
        w->setAutoFillBackground(true);
      }
      if (d.fore) {
        pal.setColor(QPalette::WindowText, Color(*d.fore));
        pal.setColor(QPalette::Text, Color(*d.fore));
        pal.setColor(QPalette::ButtonText, Color(*d.fore));
      }
      w->setPalette(pal);
    }
    widgets_.emplace_back(&c, w);
  }

  void apply(const Control& c, QWidget* w) {
    if (c.kind() == Kind::Line) {
      if (auto* box = dynamic_cast<PictureWidget*>(widgets_of(c.desc().container))) box->update_lines();
      return;
    }
    if (!w) return;
    syncing_ = true;
    w->setGeometry(Rect(c));
    switch (c.kind()) {
      case Kind::Label:
        fit_label(*static_cast<QLabel*>(w), Q(c.caption()), Px(c.width()));
        break;
      case Kind::Button:
        static_cast<QPushButton*>(w)->setText(Q(c.caption()));
        break;
      case Kind::TextBox:
        if (auto* t = dynamic_cast<QPlainTextEdit*>(w)) {
          const QString s = BoxText(c.text());
          if (t->toPlainText() != s) t->setPlainText(s);
        } else if (auto* l = dynamic_cast<QLineEdit*>(w)) {
          const QString s = Q(c.text());
          if (l->text() != s) {
            l->setText(s);
            l->setCursorPosition(0);
          }
        }
        break;
      case Kind::PictureBox:
        static_cast<PictureWidget*>(w)->set_picture(Picture(c.picture()));
        break;
      case Kind::Image: {
        QPixmap pm = Picture(c.picture());
        static_cast<QLabel*>(w)->setPixmap(pm);
        break;
      }
      default:
        break;
    }
    w->setEnabled(c.enabled());
    w->setVisible(c.visible());
    syncing_ = false;
  }

  // A caption a little too wide for its label (the Japanese fonts here run
  // wider than the ones the layouts were made with) is drawn with its
  // letters closer together rather than wrapped or cut.
  static void fit_label(QLabel& l, const QString& text, int width) {
    QFont f = l.font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const int room = width - 2 * l.frameWidth() - 2;
    const int need = QFontMetrics(f).horizontalAdvance(text);
    const bool squeeze = need > room && need * 10 <= room * 13 && text.size() > 1;
    if (squeeze)
      f.setLetterSpacing(QFont::AbsoluteSpacing,
                         -static_cast<qreal>(need - room) / static_cast<qreal>(text.size()));
    l.setFont(f);
    l.setWordWrap(!squeeze);
    l.setText(text);
  }

  QWidget* widgets_of(std::string_view name) {
    for (auto& [c, w] : widgets_)
      if (c->name() == name) return w;
    return nullptr;
  }

  App& app_;
  Form& form_;
  std::uint64_t form_rev_ = 0;
  std::optional<QPoint> place_;
  bool syncing_ = false;
  std::vector<std::pair<const Control*, QWidget*>> widgets_;
  std::map<const Control*, std::uint64_t> revisions_;
  friend class View;
};

// Decodes every picture of the program on a thread of its own, once the
// first screen is up: a screen full of pictures (the wrestling's two dozen,
// the race's fifty runners) then shows on its first visit as fast as on a
// later one, instead of decoding them between the click and the paint.  The
// thread ends when it is done, or at once when the view goes.
class PictureDecoder {
 public:
  PictureDecoder() = default;
  ~PictureDecoder() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  void start() {
    if (thread_.joinable()) return;
    const bool dense = Dense();
    QStringList paths;
    for (const QString& name : QDir(QStringLiteral(":/pictures")).entryList(QDir::Files)) {
      if (name.endsWith(QLatin1String("@2x.png")) != dense) continue;
      paths << QStringLiteral(":/pictures/") + name;
    }
    thread_ = std::thread([this, paths] {
      for (const QString& path : paths) {
        if (stop_) return;
        QImage image(path);
        if (image.isNull()) continue;  // Picture() says so when a screen asks for it
        // The form the screen draws in, so that showing it converts nothing.
        image = std::move(image).convertToFormat(image.hasAlphaChannel()
                                                     ? QImage::Format_ARGB32_Premultiplied
                                                     : QImage::Format_RGB32);
        std::lock_guard lock(Ahead().mu);
        Ahead().images.insert(path, std::move(image));
      }
    });
  }

 private:
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

View::View(App& app) : app_(app), decoder_(std::make_unique<PictureDecoder>()) {
  // Once the event loop runs, that is after the first screen is shown.
  QTimer::singleShot(0, this, [this] { decoder_->start(); });
  pump_.setSingleShot(true);
  pump_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&pump_, &QTimer::timeout, this, [this] { AtSlot([this] { tick(); }); });
  app_.set_on_event([this] { sync(); });
  app_.on_end([this] {
    pump_.stop();
    for (auto& [n, w] : windows_) w->hide();
    QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection);
  });
}

View::~View() { app_.set_on_event(nullptr); }

void View::sync() {
  if (app_.ended()) return;
  std::vector<FormWindow*> all;
  for (Form* f : app_.created()) {
    auto it = windows_.find(f->name());
    if (it == windows_.end()) {
      it = windows_.emplace(f->name(), std::make_unique<FormWindow>(app_, *f)).first;
      it->second->sync(true);
    } else {
      it->second->sync();
    }
    all.push_back(it->second.get());
  }
  // The game switches screens by hiding the old one before it shows the
  // next, and so do the windows: a window manager that places a window on
  // the free part of the screen never sees the old and the new one side by
  // side, and puts the new one where it would have on an empty screen.
  for (FormWindow* w : all) w->show_or_hide(false);
  for (FormWindow* w : all) w->show_or_hide(true);
  schedule();
}

QWidget* View::window(std::string_view form) {
  auto it = windows_.find(form);
  return it == windows_.end() ? nullptr : it->second.get();
}

void View::schedule() {
  const std::int64_t next = app_.next_deadline();
  if (next < 0) {
    pump_.stop();
    return;
  }
  const std::int64_t wait = std::max<std::int64_t>(0, next - app_.clock().now_ms());
  pump_.start(static_cast<int>(std::min<std::int64_t>(wait, 1 << 30)));
}

void View::tick() {
  app_.run_due();
  sync();
}

std::string InputBox::ask(App&, const std::string& prompt, const std::string& title) {
  QDialog dlg(QApplication::activeWindow());
  dlg.setWindowTitle(Q(title));
  // The screens' default font, not the desktop's.
  dlg.setFont(MakeFont(Font{}));
  dlg.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(&dlg);
  auto* label = new QLabel(Q(prompt), &dlg);
  label->setWordWrap(true);
  auto* edit = new QLineEdit(&dlg);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  layout->addWidget(label);
  layout->addWidget(edit);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  dlg.setMinimumWidth(360);
  if (dlg.exec() != QDialog::Accepted) return {};
  return edit->text().toStdString();
}

}  // namespace app::qt
