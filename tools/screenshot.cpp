// Renders screens of a fresh game, driven headless on a virtual clock, to PNG
// files (Qt's offscreen platform).  Steps run in order:
//   click:FORM:CONTROL   a player's click (then 1 ms passes)
//   clicks:FORM:C1,C2:N  N clicks alternating over the listed controls
//   advance:MS           let MS milliseconds pass
//   input:TEXT           the answer to the next input box ("" = Cancel)
//   draw:D/N             force the next draw of N to give D
//   show:FORM            show a form as it stands (hides the others)
//   set:FORM:CONTROL:TEXT  write a control's text (e.g. the money label)
//   shot:FILE.png        save every visible form (FILE-FORM.png when several)
// Example: screenshot click:Form1:Label2 clicks:Form2:C1,C2:5 shot:out/rec5.png
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "screens.h"
#include "app/qt/view.h"
#include "game/game.h"

namespace {
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, sep)) out.push_back(part);
  return out;
}

struct Draws final : app::RandomSource {
  app::MixedRandom mixed{12345};
  std::vector<float> forced;
  void randomize(std::uint64_t r) override { mixed.randomize(r); }
  float rnd() override {
    if (forced.empty()) return mixed.rnd();
    float f = forced.front();
    forced.erase(forced.begin());
    return f;
  }
};
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  app::qt::UseClassicLook();
  app::VirtualClock clock;
  Draws random;
  app::ScriptedInput input;
  game::Game game(clock, random, nullptr, input);
  screens::RegisterForms(game);
  app::qt::View view(game);
  screens::StartUp(game);
  view.sync();

  int status = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string step = argv[i];
    const auto colon = step.find(':');
    const std::string verb = step.substr(0, colon);
    const std::string arg = colon == std::string::npos ? "" : step.substr(colon + 1);
    if (verb == "click") {
      auto p = Split(arg, ':');
      if (p.size() != 2 || !game.click(p[0], p[1])) {
        std::cerr << "click did not reach a handler: " << arg << "\n";
        status = 1;
      }
      game.advance(1);
    } else if (verb == "clicks") {
      auto p = Split(arg, ':');
      auto controls = Split(p.at(1), ',');
      const int n = std::stoi(p.at(2));
      for (int k = 0; k < n; ++k) {
        game.click(p[0], controls[static_cast<std::size_t>(k) % controls.size()]);
        game.advance(1);
      }
    } else if (verb == "advance") {
      game.advance(std::stoll(arg));
    } else if (verb == "input") {
      input.answers.push_back(arg);
    } else if (verb == "draw") {
      auto p = Split(arg, '/');
      random.forced.push_back(app::ScriptedRandom::For(std::stof(p.at(0)), std::stof(p.at(1))));
    } else if (verb == "set") {
      auto p = Split(arg, ':');
      game.form(p.at(0))[p.at(1)].set_text(p.size() > 2 ? p[2] : "");
    } else if (verb == "show") {
      for (app::Form* f : game.created()) f->hide();
      game.form(arg).show();
    } else if (verb == "shot") {
      view.sync();
      std::vector<app::Form*> shown;
      for (app::Form* f : game.created())
        if (f->visible()) shown.push_back(f);
      QFileInfo info(QString::fromStdString(arg));
      QDir().mkpath(info.absolutePath());
      for (app::Form* f : shown) {
        QString file = QString::fromStdString(arg);
        if (shown.size() > 1)
          file = info.path() + "/" + info.completeBaseName() + "-" +
                 QString::fromStdString(f->name()) + ".png";
        QWidget* w = view.window(f->name());
        w->grab().save(file);
        std::cout << file.toStdString() << "\n";
      }
    } else {
      std::cerr << "unknown step " << step << "\n";
      return 2;
    }
    if (game.ended()) break;
    view.sync();
  }
  return status;
}
