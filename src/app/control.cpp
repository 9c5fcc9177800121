/*
 * Builds controls from their layout entries and carries out the writes to timers and multimedia
 * controls; timer writes go back to App, which sets the deadline one interval from the current
 * time, and a multimedia control gets its sound device from App on its first command.
 */
#include "app/control.h"

#include "app/app.h"
#include "app/form.h"

namespace app {

Control::Control(const ControlDesc& d)
    : desc_(d),
      name_(d.name),
      kind_(d.kind),
      left_(d.left),
      top_(d.top),
      width_(d.width),
      height_(d.height),
      text_(d.text),
      visible_(d.visible),
      enabled_(d.enabled),
      picture_(d.picture) {}

Timer::Timer(App& app, Form& form, std::string name, int interval)
    : app_(app), form_(form), name_(std::move(name)), interval_(interval) {}

void Timer::set_interval(int ms) {
  interval_ = ms;
  // While the timer is disabled the new interval is only stored; it is counted from when the timer
  // is next enabled.
  if (enabled_) app_.arm(*this);
}

void Timer::set_enabled(bool on) {
  // Enabling a timer that already runs does not restart its countdown, and disabling leaves its
  // deadline as it was, which the scheduler then skips.
  if (on == enabled_) return;
  enabled_ = on;
  if (on) app_.arm(*this);
}

Media::Media(App& app, Form& form, std::string name)
    : app_(app), form_(form), name_(std::move(name)) {}

Media::~Media() = default;

void Media::command(std::string_view cmd) {
  // One device per control, made for the owning form's name; any command, even one not recognised,
  // creates it.
  if (!device_) device_ = app_.make_midi(form_.name());
  if (cmd == "Open")
    device_->open(file_name);
  else if (cmd == "Play")
    device_->play();
  else if (cmd == "Close")
    device_->close();
}

}  // namespace app
