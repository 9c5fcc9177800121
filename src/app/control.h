// Controls of a form: the properties the game reads and writes.  Every write
// bumps the control's revision so that a view can mirror what changed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/midi.h"

namespace app {

class App;
class Form;

enum class Kind : std::uint8_t { Label, Button, TextBox, PictureBox, Image, Line, Timer, Media };
enum class Align : std::uint8_t { Left, Center, Right };

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

struct Font {
  std::string_view name = "ＭＳ Ｐゴシック";
  double points = 9.0;
  bool bold = false;
};

// One control as stored in a form's layout.  Positions in twips.
struct ControlDesc {
  Kind kind = Kind::Label;
  std::string_view name;
  int left = 0, top = 0, width = 0, height = 0;
  std::string_view text{};          // caption or text
  std::optional<Rgb> back{};        // background colour; default when absent
  std::optional<Rgb> fore{};        // text colour (Line: its colour)
  std::optional<Font> font{};       // the form's default when absent
  bool border = false;              // single frame (picture boxes: see below)
  Align align = Align::Left;
  bool visible = true;
  bool enabled = true;
  bool multiline = false;           // text boxes
  std::string_view picture{};       // picture id
  std::string_view container{};     // name of the picture box holding it
  int interval = 0;                 // timers
  int x2 = 0, y2 = 0;               // lines: from (left, top) to (x2, y2)
};

class Control {
 public:
  explicit Control(const ControlDesc& d);

  const std::string& name() const { return name_; }
  Kind kind() const { return kind_; }
  std::uint64_t revision() const { return revision_; }

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void set_left(int v) { set(left_, v); }
  void set_top(int v) { set(top_, v); }
  void move(int l, int t) { set(left_, l), set(top_, t); }

  const std::string& text() const { return text_; }
  void set_text(std::string v) { set(text_, std::move(v)); }
  // Labels call it caption.
  const std::string& caption() const { return text_; }
  void set_caption(std::string v) { set_text(std::move(v)); }

  bool visible() const { return visible_; }
  void set_visible(bool v) { set(visible_, v); }
  bool enabled() const { return enabled_; }
  void set_enabled(bool v) { set(enabled_, v); }

  const std::string& picture() const { return picture_; }
  void set_picture(std::string v) { set(picture_, std::move(v)); }

  const ControlDesc& desc() const { return desc_; }

  // For a view that edits the text itself (the player typing into a text box).
  void set_text_from_view(std::string v) { text_ = std::move(v); }

 private:
  template <class T, class U>
  void set(T& field, U&& v) {
    if (field != v) {
      field = std::forward<U>(v);
      ++revision_;
    }
  }

  ControlDesc desc_;
  std::string name_;
  Kind kind_;
  std::uint64_t revision_ = 1;
  int left_, top_, width_, height_;
  std::string text_;
  bool visible_, enabled_;
  std::string picture_;
};

// A timer: ticks every Interval ms while enabled.  Enabling starts a fresh
// countdown, writing Interval restarts it, Interval 0 never ticks.
class Timer {
 public:
  Timer(App& app, Form& form, std::string name, int interval);

  const std::string& name() const { return name_; }
  Form& form() const { return form_; }
  int interval() const { return interval_; }
  bool enabled() const { return enabled_; }
  void set_interval(int ms);
  void set_enabled(bool on);

  std::function<void()> handler;

 private:
  friend class App;
  App& app_;
  Form& form_;
  std::string name_;
  int interval_;
  bool enabled_ = false;
  std::int64_t deadline_ = 0;
  std::uint64_t armed_seq_ = 0;
};

// The multimedia control: device type, file name, three Booleans and the
// commands "Open", "Play" and "Close".  Nothing is ever read back.
class Media {
 public:
  Media(App& app, Form& form, std::string name);
  ~Media();

  std::string device_type;
  std::string file_name;
  bool prop24 = false, prop25 = false, prop26 = false;
  void command(std::string_view cmd);

 private:
  App& app_;
  Form& form_;
  std::string name_;
  std::unique_ptr<MidiDevice> device_;
};

}  // namespace app
