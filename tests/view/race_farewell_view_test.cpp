// The race-number row under the track is three labels that read as one
// phrase: 第 1 レース during the series, さようなら at its end.  In the
// screens' font the glyphs of the three labels stand no further apart than
// the glyphs of one label do.
#include <gtest/gtest.h>

#include "game_view.h"

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "screens.h"
#include "app/qt/view.h"
#include "game/game.h"

namespace {

struct RaceRow : GameView {
  RaceRow() {
    game.click("Form1", "Label3");
    game.click("Form4", "Command5");
    game.click("Form4", "Label6");
    view->sync();
  }

  // The widest run of blank pixel columns between inked ones, over the
  // given labels side by side.
  int widest_gap(std::vector<const char*> labels) {
    QWidget* w = view->window("Form6");
    QRect row;
    for (const char* name : labels) row |= w->findChild<QLabel*>(name)->geometry();
    const QImage shot = w->grab(row).toImage();
    std::vector<bool> ink;
    for (int x = 0; x < shot.width(); ++x) {
      bool any = false;
      for (int y = 0; y < shot.height() && !any; ++y) any = qGray(shot.pixel(x, y)) < 200;
      ink.push_back(any);
    }
    const auto first = std::find(ink.begin(), ink.end(), true);
    const auto last = std::find(ink.rbegin(), ink.rend(), true).base();
    int widest = 0, run = 0;
    for (auto it = first; it < last; ++it) {
      run = *it ? 0 : run + 1;
      widest = std::max(widest, run);
    }
    return widest;
  }
  void row(const char* a, const char* b, const char* c) {
    game.form("Form6")["Label28"].set_caption(a);
    game.form("Form6")["Label29"].set_caption(b);
    game.form("Form6")["Label30"].set_caption(c);
    view->sync();
  }
};

TEST_F(RaceRow, GoodbyeReadsAsOneWord) {
  row("さ", "よ", "うなら");
  const int within = widest_gap({"Label30"});  // between う, な and ら
  EXPECT_GT(within, 0);
  EXPECT_LE(widest_gap({"Label28", "Label29", "Label30"}), within + 1);
}

TEST_F(RaceRow, TheRaceNumberSitsBetweenItsWords) {
  for (const char* n : {"1", "9", "10", "15"}) {
    SCOPED_TRACE(n);
    row("第", n, "レース");
    // A narrow digit leaves a little room either side, never a word's gap.
    EXPECT_LE(widest_gap({"Label28", "Label29", "Label30"}), 6);
    EXPECT_LE(widest_gap({"Label28", "Label29"}), 6);
  }
}

}  // namespace
