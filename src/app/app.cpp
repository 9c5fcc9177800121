#include "app/app.h"

#include <stdexcept>

namespace app {

std::string ScriptedInput::ask(App& app, const std::string& prompt, const std::string& title) {
  asked.emplace_back(prompt, title);
  if (peek) peek(app, prompt, title);
  if (answers.empty()) return {};
  std::string a = answers.front();
  answers.erase(answers.begin());
  return a;
}

App::App(Clock& clock, RandomSource& random, MidiFactory midi, InputBoxProvider& input)
    : clock_(clock), random_(random), midi_(std::move(midi)), input_(input) {}

App::~App() = default;

void App::register_form(std::string name, FormFactory make) {
  factories_[std::move(name)] = std::move(make);
}

Form& App::form(std::string_view name) {
  if (auto it = forms_.find(name); it != forms_.end()) return *it->second;
  auto f = factories_.find(name);
  if (f == factories_.end()) throw std::logic_error("no form " + std::string(name));
  Form* made = forms_.emplace(std::string(name), f->second(*this)).first->second.get();
  created_.push_back(made);
  // The load runs inside the touching statement; a touch of the same form
  // from its own load finds the instance already registered.
  made->Form_Load();
  return *made;
}

bool App::exists(std::string_view name) const { return forms_.find(name) != forms_.end(); }

void App::switch_to(Form& from, Form& to) {
  from.hide();
  to.show();
}

bool App::click(std::string_view form_name, std::string_view control) {
  if (ended_ || modal_ > 0) return false;
  auto it = forms_.find(form_name);
  if (it == forms_.end()) return false;
  Form& f = *it->second;
  if (!f.visible()) return false;
  auto h = f.clicks_.find(control);
  if (h == f.clicks_.end()) return false;
  Control& c = f[control];
  if (!c.visible() || !c.enabled()) return false;
  if (!c.desc().container.empty() && !f[c.desc().container].visible()) return false;
  auto fn = h->second;
  dispatch(fn, clock_.now_ms());
  return true;
}

void App::arm(Timer& t) {
  t.deadline_ = now() + t.interval_;
  t.armed_seq_ = ++arm_seq_;
}

Timer* App::next_due(std::int64_t limit) const {
  Timer* best = nullptr;
  for (Timer* t : timers_) {
    if (!t->enabled_ || t->interval_ <= 0 || t->deadline_ > limit) continue;
    if (!best || t->deadline_ < best->deadline_ ||
        (t->deadline_ == best->deadline_ && t->armed_seq_ < best->armed_seq_))
      best = t;
  }
  return best;
}

std::int64_t App::next_deadline() const {
  std::int64_t best = -1;
  for (Timer* t : timers_)
    if (t->enabled_ && t->interval_ > 0 && (best < 0 || t->deadline_ < best)) best = t->deadline_;
  return best;
}

void App::fire(Timer& t) {
  const std::int64_t at = t.deadline_;
  // The next tick is due one interval after this one was: a chain of ticks
  // keeps to its ideal times.  After a long stall, start afresh from now.
  std::int64_t next = at + t.interval_;
  if (next < clock_.now_ms() - 1000) next = clock_.now_ms() + t.interval_;
  t.deadline_ = next;
  t.armed_seq_ = ++arm_seq_;
  if (t.handler) dispatch(t.handler, at);
}

void App::run_due() {
  // Ticks never interrupt a procedure, except while the input box waits.
  if (depth_ > 0 && modal_ == 0) return;
  const std::int64_t limit = clock_.now_ms();
  while (!ended_) {
    Timer* t = next_due(limit);
    if (!t) break;
    fire(*t);
  }
}

void App::advance(std::int64_t ms) {
  auto* vc = dynamic_cast<VirtualClock*>(&clock_);
  if (!vc) throw std::logic_error("advance needs the virtual clock");
  const std::int64_t target = vc->now_ms() + ms;
  while (!ended_) {
    Timer* t = next_due(target);
    if (!t) break;
    if (t->deadline_ > vc->now_ms()) vc->set(t->deadline_);
    fire(*t);
  }
  vc->set(target);
}

void App::dispatch(const std::function<void()>& fn, std::int64_t at) {
  if (ended_) return;
  {
    // The procedure runs at the event's time and holds the ticks back; both
    // are put back however it ends, so that an error escaping it leaves the
    // timers ticking and the clock read afresh.
    struct Event {
      App& app;
      const std::int64_t saved;
      Event(App& a, std::int64_t at) : app(a), saved(a.event_time_) {
        app.event_time_ = at;
        ++app.depth_;
      }
      ~Event() {
        --app.depth_;
        app.event_time_ = saved;
      }
    } event(*this, at);
    try {
      fn();
    } catch (const ProgramEnded&) {
    }
  }
  if (on_event_ && !ended_) on_event_();
}

void App::end_program() {
  if (!ended_) {
    ended_ = true;
    for (Timer* t : timers_) t->enabled_ = false;
    if (end_listener_) end_listener_();
  }
  throw ProgramEnded{};
}

void App::close_request(std::string_view form_name) {
  // As a click: nothing while the input box waits or for a hidden window.
  if (ended_ || modal_ > 0) return;
  auto it = forms_.find(form_name);
  if (it == forms_.end() || !it->second->visible()) return;
  Form& f = *it->second;
  dispatch([&f] { f.Form_QueryUnload(); }, clock_.now_ms());
}

std::string App::input_box(const std::string& prompt, const std::string& title) {
  struct Modal {
    int& m;
    explicit Modal(int& m) : m(m) { ++m; }
    ~Modal() { --m; }
  } modal(modal_);
  if (on_event_) on_event_();
  return input_.ask(*this, prompt, title);
}

void App::randomize() { random_.randomize(clock_.seed_reading()); }

float App::band_draw(float n) {
  randomize();
  return BandDraw(random_, n);
}

std::unique_ptr<MidiDevice> App::make_midi(const std::string& form) {
  if (midi_) return midi_(form);
  return MakeSilentMidi();
}

}  // namespace app
