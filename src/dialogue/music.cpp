/*
 * Loops a tune with two form timers. start enables the start timer; its tick opens and plays the
 * tune, then hands over to the restart timer. The restart tick closes the device and enables the
 * start timer again, so each cycle plays from the beginning. stop closes the device and disables
 * both timers.
 */
#include "dialogue/music.h"

namespace dialogue {

MusicLoop::MusicLoop(app::Form& form, std::string start_timer, std::string restart_timer,
                     std::string tune)
    : form_(form), start_(std::move(start_timer)), restart_(std::move(restart_timer)),
      tune_(std::move(tune)) {}

void OpenTune(app::Media& mci, const std::string& tune) {
  mci.device_type = "Sequencer";
  mci.file_name = tune;
  mci.prop24 = false;
  mci.prop25 = true;
  mci.prop26 = false;
  mci.command("Open");
}

void MusicLoop::start() { form_.timer(start_).set_enabled(true); }

void MusicLoop::stop() {
  form_.media().command("Close");
  form_.timer(start_).set_enabled(false);
  form_.timer(restart_).set_enabled(false);
}

void MusicLoop::start_tick() {
  OpenTune(form_.media(), tune_);
  form_.media().command("Play");
  form_.timer(start_).set_enabled(false);
  form_.timer(restart_).set_enabled(true);
}

void MusicLoop::restart_tick() {
  form_.media().command("Close");
  form_.timer(restart_).set_enabled(false);
  form_.timer(start_).set_enabled(true);
}

}  // namespace dialogue
