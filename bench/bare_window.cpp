// The yardsticks of the start-up benchmark: a bare Qt window of the title's
// size, started and quit the same way as the game.  With --text it also
// shows one line of Japanese, so that it pays for the font set-up that any
// window drawing text pays.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "app/qt/quit_at_title.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  w.setFixedSize(400, 210);
  w.setWindowTitle(QStringLiteral("bare"));
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
    auto* label = new QLabel(QStringLiteral("笹凪英語総合病院"), &w);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(27);
    label->setFont(font);
    label->move(8, 8);
  }
  app::qt::QuitAtTitleIfAsked(&w);
  w.show();
  return app.exec();
}
