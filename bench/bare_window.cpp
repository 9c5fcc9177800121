// The yardstick of the start-up benchmark: a bare Qt window of the title's
// size, started and quit the same way as the game.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  w.setFixedSize(400, 210);
  w.setWindowTitle(QStringLiteral("bare"));
  w.show();
  if (qEnvironmentVariableIsSet("SASANAGI_QUIT_AT_TITLE"))
    QMetaObject::invokeMethod(&app, "quit", Qt::QueuedConnection);
  return app.exec();
}
