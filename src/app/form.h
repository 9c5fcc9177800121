// A form: one top-level window built from its stored layout the first time the
// game touches it, then only shown and hidden for the rest of the run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/control.h"

namespace app {

class App;

struct FormDesc {
  std::string_view name;
  std::string_view caption;
  int client_width = 0, client_height = 0;  // twips
  Rgb back{255, 255, 255};
  std::string_view icon{};  // picture id
  bool close_box = true;
  Font font{};            // the form's default font
  std::span<const ControlDesc> controls;

  // The control of that name as laid out; an unknown name is an error.
  const ControlDesc& control(std::string_view control_name) const;
};

// The difference between a form's outer width and its client width, in twips.
inline constexpr int kFrameTwips = 95;
inline constexpr int kTwipsPerPixel = 15;

class Form {
 public:
  Form(App& app, const FormDesc& desc);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  App& app() const { return app_; }
  const FormDesc& desc() const { return desc_; }
  const std::string& name() const { return name_; }

  // Runs once, inside the statement that first touches the form.
  virtual void Form_Load() {}
  // The window manager asks to close the window (its close box, or the
  // desktop's close command).  A screen with a way back of its own takes it;
  // by default a form with a close box ends the program.
  virtual void Form_QueryUnload();

  bool visible() const { return visible_; }
  void show();
  void hide();
  std::uint64_t revision() const { return revision_; }

  // Outer width in twips (client width plus the frame).
  int width() const { return client_width_ + kFrameTwips; }
  void set_width(int outer_twips);
  int client_width() const { return client_width_; }
  int client_height() const { return desc_.client_height; }

  Control& operator[](std::string_view control) { return control_(control); }
  Control& control_(std::string_view control);
  Timer& timer(std::string_view name);
  // The form's multimedia control (each form has at most one).
  Media& media();

  // The button that moves the screen on, which takes the keyboard focus when
  // the form is shown and whenever the button that has it can no longer be
  // pressed: the first button in tab order (the layout's) that can be
  // pressed, visible and enabled.  So Enter goes in at a consultation's door
  // (入る), sets the job's question (問　　題), passes the turn from 話す to
  // 相手が話す and settles a race (精　　算) rather than adding lines to a
  // speech box before them; a screen wants another button first by laying
  // it out first.  Empty when no button can be pressed.
  std::string focus_button() const;

  // Controls in layout order (for views).
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

 protected:
  // Event procedures of the form.
  void on_click(std::string_view control, std::function<void()> fn);
  void on_timer(std::string_view timer, std::function<void()> fn);

 private:
  friend class App;
  App& app_;
  FormDesc desc_;
  std::string name_;
  bool visible_ = false;
  int client_width_;
  std::uint64_t revision_ = 1;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<std::unique_ptr<Media>> media_;
  std::unordered_map<std::string, Control*> by_name_;
  std::map<std::string, std::function<void()>, std::less<>> clicks_;
};

}  // namespace app
