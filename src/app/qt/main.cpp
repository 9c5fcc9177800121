// The game program: the model on the live clock, FluidSynth for the tunes and
// Qt windows for the screens.
#include <QApplication>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "app/fluid/fluid_midi.h"
#include "app/qt/quit_at_title.h"
#include "app/qt/view.h"
#include "hospital/module1.h"
#include "hospital/title.h"

int main(int argc, char** argv) {
  // Qt complains on the terminal when the session has no runtime folder;
  // give it the one it would fall back to, quietly.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QByteArray dir = "/tmp/runtime-" + QByteArray::number(::getuid());
    if (::mkdir(dir.constData(), 0700) == 0 || errno == EEXIST) qputenv("XDG_RUNTIME_DIR", dir);
  }
  QApplication qapp(argc, argv);
  hospital::Form1::program_dir = QCoreApplication::applicationDirPath().toStdString();

  app::SteadyClock clock;
  app::MixedRandom random(static_cast<std::uint64_t>(clock.seed_reading()));
  app::qt::InputBox input;
  hospital::Game game(clock, random, app::MakeFluidFactory(), input);
  hospital::RegisterForms(game);

  app::qt::View view(game);
  hospital::StartUp(game);
  view.sync();
  app::qt::QuitAtTitleIfAsked(view.window("Form1"));
  return qapp.exec();
}
