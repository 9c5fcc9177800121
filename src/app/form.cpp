/*
 * Builds a form's controls from its stored layout and finds them by name. The constructor sorts
 * each laid-out control by kind: timers are also handed to the App, the form's media controls are
 * kept apart, and every other kind is indexed by name for operator[] and on_click. show, hide and
 * set_width raise the revision only when the value really changes. Asking for a name that does not
 * exist throws std::logic_error.
 */
#include "app/form.h"

#include <stdexcept>

#include "app/app.h"

namespace app {

Form::Form(App& app, const FormDesc& desc)
    : app_(app), desc_(desc), name_(desc.name), client_width_(desc.client_width) {
  for (const ControlDesc& d : desc.controls) {
    switch (d.kind) {
      case Kind::Timer: {
        auto t = std::make_unique<Timer>(app, *this, std::string(d.name), d.interval);
        app.timers_.push_back(t.get());
        // A timer laid out as enabled is switched on only once the App holds it.
        if (d.enabled) t->set_enabled(true);
        timers_.push_back(std::move(t));
        break;
      }
      case Kind::Media:
        media_.push_back(std::make_unique<Media>(app, *this, std::string(d.name)));
        break;
      // Every other kind becomes a plain Control; with two of one name, both stay in controls_ but
      // emplace keeps the first in by_name_.
      default: {
        auto c = std::make_unique<Control>(d);
        by_name_.emplace(c->name(), c.get());
        controls_.push_back(std::move(c));
      }
    }
  }
}

Form::~Form() = default;

void Form::show() {
  if (!visible_) ++revision_;
  visible_ = true;
}

void Form::hide() {
  if (visible_) ++revision_;
  visible_ = false;
}

// Walks controls_ in layout order, so the first visible, enabled button wins.
std::string Form::focus_button() const {
  for (const auto& c : controls_)
    if (c->kind() == Kind::Button && c->visible() && c->enabled()) return c->name();
  return {};
}

void Form::Form_QueryUnload() {
  if (desc_.close_box) app_.end_program();
}

// Example: an outer width of 4895 gives a client width of 4800 (95 twips of frame); the same width
// again leaves the revision as it was.
void Form::set_width(int outer_twips) {
  const int w = outer_twips - kFrameTwips;
  if (w != client_width_) ++revision_;
  client_width_ = w;
}

const ControlDesc& FormDesc::control(std::string_view control_name) const {
  for (const ControlDesc& c : controls)
    if (c.name == control_name) return c;
  throw std::logic_error(std::string(name) + " lays out no control " + std::string(control_name));
}

Control& Form::control_(std::string_view control) {
  auto it = by_name_.find(std::string(control));
  if (it == by_name_.end())
    throw std::logic_error(name_ + " has no control " + std::string(control));
  return *it->second;
}

Timer& Form::timer(std::string_view name) {
  for (auto& t : timers_)
    if (t->name() == name) return *t;
  throw std::logic_error(name_ + " has no timer " + std::string(name));
}

Media& Form::media() {
  if (media_.empty()) throw std::logic_error(name_ + " has no multimedia control");
  return *media_.front();
}

void Form::on_click(std::string_view control, std::function<void()> fn) {
  control_(control);  // a handler for a control that doesn't exist is an error
  clicks_[std::string(control)] = std::move(fn);
}

// An unknown timer throws before the handler is stored; a second call replaces the first handler.
void Form::on_timer(std::string_view name, std::function<void()> fn) {
  timer(name).handler = std::move(fn);
}

}  // namespace app
