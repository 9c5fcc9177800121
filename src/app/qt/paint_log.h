// For the switch benchmark: print when each window has been drawn.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QSet>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace app::qt {

// Prints "paint FORM NS" once a window of a form (or any widget in it) has
// been painted, NS being the monotonic clock in nanoseconds: the benchmark
// reads that clock too when it clicks.
class PaintLog final : public QObject {
 public:
  explicit PaintLog(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint || !o->isWidgetType()) return false;
    const QWidget* window = static_cast<QWidget*>(o)->window();
    const QString name = window->objectName();
    if (!name.startsWith(QLatin1String("Form")) || pending_.contains(name)) return false;
    pending_.insert(name);
    // Queued, so that it runs once this round of painting is on the screen.
    QMetaObject::invokeMethod(
        this,
        [this, name] {
          pending_.remove(name);
          const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count();
          std::printf("paint %s %lld\n", name.toUtf8().constData(), static_cast<long long>(ns));
          std::fflush(stdout);
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  QSet<QString> pending_;
};

// When SASANAGI_PAINT_LOG is set: logs the paints of every form's window.
inline void LogPaintsIfAsked() {
  if (qEnvironmentVariableIsSet("SASANAGI_PAINT_LOG")) new PaintLog(qApp);
}

}  // namespace app::qt
