// The yardstick of the start-up benchmark: a bare Qt window of the title's
// size, started and quit the same way as the game.
#include <QApplication>
#include <QWidget>

#include "app/qt/quit_at_title.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  w.setFixedSize(400, 210);
  w.setWindowTitle(QStringLiteral("bare"));
  app::qt::QuitAtTitleIfAsked(&w);
  w.show();
  return app.exec();
}
