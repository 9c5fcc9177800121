// The runtime the game's screens run on: the registry of the game's forms
// (one instance each, created on first touch), timers on a clock, click
// dispatch, the input box, the random source, the multimedia devices and the
// end of the program.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/clock.h"
#include "app/form.h"
#include "app/midi.h"
#include "app/random.h"

namespace app {

// Thrown by End to unwind whatever procedure ended the program.
struct ProgramEnded {};

class InputBoxProvider {
 public:
  virtual ~InputBoxProvider() = default;
  // The typed text, or "" on Cancel or when the box is closed.
  virtual std::string ask(App& app, const std::string& prompt, const std::string& title) = 0;
};

// Scripted answers for tests; `peek` may look at (or advance) the game while
// the box is open.
class ScriptedInput final : public InputBoxProvider {
 public:
  std::vector<std::string> answers;
  std::function<void(App&, const std::string& prompt, const std::string& title)> peek;
  std::vector<std::pair<std::string, std::string>> asked;  // prompt, title
  std::string ask(App& app, const std::string& prompt, const std::string& title) override;
};

class App {
 public:
  using FormFactory = std::function<std::unique_ptr<Form>(App&)>;

  App(Clock& clock, RandomSource& random, MidiFactory midi, InputBoxProvider& input);
  ~App();

  // --- forms -------------------------------------------------------------
  void register_form(std::string name, FormFactory make);
  // The program-wide reference: creates and loads the form on first touch.
  Form& form(std::string_view name);
  template <class F>
  F& form() {
    return static_cast<F&>(form(F::kName));
  }
  bool exists(std::string_view name) const;
  // Forms created so far, in creation order.
  const std::vector<Form*>& created() const { return created_; }
  // Hide `from`, then show `to`.
  void switch_to(Form& from, Form& to);

  // --- events ------------------------------------------------------------
  // A click on a control; true when it reached a handler.
  bool click(std::string_view form, std::string_view control);
  // Runs every tick due up to the clock's current reading.
  void run_due();
  // Virtual time: advance by `ms`, running ticks at their deadlines.
  void advance(std::int64_t ms);
  // Earliest pending tick, or -1.
  std::int64_t next_deadline() const;
  std::int64_t now() const { return event_time_ >= 0 ? event_time_ : clock_.now_ms(); }

  // Ends the program at once: nothing of the game runs after it.
  [[noreturn]] void end_program();
  bool ended() const { return ended_; }
  void on_end(std::function<void()> fn) { end_listener_ = std::move(fn); }
  // The window manager's close request on a form: runs its Form_QueryUnload.
  void close_request(std::string_view form);

  // --- services ----------------------------------------------------------
  std::string input_box(const std::string& prompt, const std::string& title);
  bool modal() const { return modal_ > 0; }
  void randomize();
  float rnd() { return random_.rnd(); }
  // Reseed from the clock, then the whole part of r x n.
  float band_draw(float n);
  Clock& clock() { return clock_; }
  std::unique_ptr<MidiDevice> make_midi(const std::string& form);

  // Called after each event so a view can mirror the model.
  void set_on_event(std::function<void()> fn) { on_event_ = std::move(fn); }

 private:
  friend class Timer;
  void arm(Timer& t);
  Timer* next_due(std::int64_t limit) const;
  void dispatch(const std::function<void()>& fn, std::int64_t at);
  void fire(Timer& t);

  Clock& clock_;
  RandomSource& random_;
  MidiFactory midi_;
  InputBoxProvider& input_;
  std::map<std::string, FormFactory, std::less<>> factories_;
  std::map<std::string, std::unique_ptr<Form>, std::less<>> forms_;
  std::vector<Form*> created_;
  std::vector<Timer*> timers_;
  std::uint64_t arm_seq_ = 0;
  std::int64_t event_time_ = -1;
  int depth_ = 0;
  int modal_ = 0;
  bool ended_ = false;
  std::function<void()> end_listener_;
  std::function<void()> on_event_;
  friend class Form;
};

}  // namespace app
