#include "app/qt/program.h"

#include <QApplication>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "app/fluid/fluid_midi.h"
#include "app/qt/paint_log.h"
#include "app/qt/quit_at_title.h"
#include "app/qt/view.h"

namespace app::qt {

int RunProgram(int argc, char** argv, const GameMaker& make, const char* first_screen) {
  // Qt complains on the terminal when the session has no runtime folder;
  // give it the one it would fall back to, quietly.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QByteArray dir = "/tmp/runtime-" + QByteArray::number(::getuid());
    if (::mkdir(dir.constData(), 0700) == 0 || errno == EEXIST) qputenv("XDG_RUNTIME_DIR", dir);
  }
  QApplication qapp(argc, argv);
  UseClassicLook();

  SteadyClock clock;
  MixedRandom random(static_cast<std::uint64_t>(clock.seed_reading()));
  InputBox input;
  const std::unique_ptr<App> game =
      make({clock, random, MakeFluidFactory(), input,
            QCoreApplication::applicationDirPath().toStdString()});

  View view(*game);
  game->form(first_screen).show();
  view.sync();
  QuitAtTitleIfAsked(view.window(first_screen));
  LogPaintsIfAsked();
  return qapp.exec();
}

}  // namespace app::qt
