// For the start-up benchmark: quit as soon as a window has been painted.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace app::qt {

class QuitAfterPaint final : public QObject {
 public:
  explicit QuitAfterPaint(QWidget* w) : QObject(w) { w->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      o->removeEventFilter(this);
      QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
    }
    return false;
  }
};

// Quits after the first paint of `w` when SASANAGI_QUIT_AT_TITLE is set.
inline void QuitAtTitleIfAsked(QWidget* w) {
  if (w && qEnvironmentVariableIsSet("SASANAGI_QUIT_AT_TITLE")) new QuitAfterPaint(w);
}

}  // namespace app::qt
