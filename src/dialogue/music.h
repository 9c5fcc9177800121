// Background music: a 1 ms start timer opens and plays the tune, then hands
// over to a restart timer that closes it so that the start timer plays it
// again from its beginning.
#pragma once

#include <string>

#include "app/form.h"

namespace dialogue {

class MusicLoop {
 public:
  MusicLoop(app::Form& form, std::string start_timer, std::string restart_timer, std::string tune);

  void start();  // enable the start timer
  void stop();   // "Close", both timers off
  void start_tick();
  void restart_tick();

 private:
  app::Form& form_;
  std::string start_, restart_, tune_;
};

// Device type, file name, the three Booleans, "Open": what every tune start does.
void OpenTune(app::Media& mci, const std::string& tune);

}  // namespace dialogue
