// For the start-up benchmark: quit as soon as a window has been painted,
// and print when that was.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace app::qt {

class QuitAfterPaint final : public QObject {
 public:
  explicit QuitAfterPaint(QWidget* w) : QObject(w) { w->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      o->removeEventFilter(this);
      // Queued, so that it runs once the paint is done and on the screen.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [] {
            // The steady clock is the system's monotonic one, which the
            // benchmark reads too when it starts the program.
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count();
            std::printf("first paint at %lld ns\n", static_cast<long long>(ns));
            std::fflush(stdout);
            QCoreApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return false;
  }
};

// When SASANAGI_QUIT_AT_TITLE is set: prints the monotonic time of the first
// paint of `w` and quits.
inline void QuitAtTitleIfAsked(QWidget* w) {
  if (w && qEnvironmentVariableIsSet("SASANAGI_QUIT_AT_TITLE")) new QuitAfterPaint(w);
}

}  // namespace app::qt
