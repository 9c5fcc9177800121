// The Qt view: one top-level window per form of the model, kept in step with
// it after every event, and the live clock that drives the model's timers.
#pragma once

#include <QObject>
#include <QPalette>
#include <QPixmap>
#include <QTimer>
#include <map>
#include <memory>
#include <string>

#include "app/app.h"

class QWidget;

namespace app::qt {

// Pictures compiled into the program, rendered once at their own size.
QPixmap Picture(const std::string& id);
// The installed family for a font name of the layouts.
QString FontFamily(std::string_view name);
QFont MakeFont(const Font& f);

// The look of every screen, the same on any desktop: the square, bevelled
// "Windows" style and the grey button-face palette with white text boxes and
// black text, whatever style and colours the desktop's theme offers.  Call it
// once the application exists and before the first window is built.
void UseClassicLook();
QPalette ClassicPalette();

class FormWindow;
class PictureDecoder;

class View : public QObject {
 public:
  explicit View(App& app);
  ~View() override;

  // Mirrors every form and control that changed since the last call.
  void sync();
  // The window of a form, or nullptr before the form exists.
  QWidget* window(std::string_view form);

 private:
  void schedule();
  void tick();
  App& app_;
  std::map<std::string, std::unique_ptr<FormWindow>, std::less<>> windows_;
  QTimer pump_;
  std::unique_ptr<PictureDecoder> decoder_;
};

// The input box: a modal dialogue with the prompt, the title, OK and Cancel.
class InputBox final : public InputBoxProvider {
 public:
  std::string ask(App& app, const std::string& prompt, const std::string& title) override;
};

}  // namespace app::qt
