// The runners of the race: each runner's movement timer moves it along the
// track, and its animation timer picks which of its ten frames shows.  The
// two meet only through the runner's position (written by the movement) and
// its set-pose flag (written by the animation).
#include <string>

#include "gambling/race.h"

namespace gambling {
namespace {

constexpr int kGoal = 6400;      // a position at or past this has finished
constexpr int kGoalLine = 6480;  // where the finish frames stand
constexpr int kLeaveGate = 100;  // positions below this are at the gate

bool IsFallPoint(int pos) {
  return pos == 1150 || pos == 2300 || pos == 3450 || pos == 4600 || pos == 5750;
}

int Pos(const app::Variant& v) { return static_cast<int>(v.number()); }

}  // namespace

void Form6::ShowFrame(int k, int shown, std::initializer_list<int> hidden) {
  if (shown) Frame(k, shown).set_visible(true);
  for (int j : hidden) Frame(k, j).set_visible(false);
}

// One tick of runner k's movement timer: finish, else show the position the
// last tick left, then move by the zone the position is in.  The picture
// therefore trails the position by one tick.
void Form6::MoveRunner(int k) {
  app::Timer& me = timer("Timer" + std::to_string(k));
  const int pos = Pos(RunnerPos[k]);

  if (pos >= kGoal) {
    Frame(k, 7).set_left(kGoalLine);
    Frame(k, 7).set_visible(true);
    for (int j = 1; j <= 6; ++j) Frame(k, j).set_visible(false);
    me.set_enabled(false);

    // The place: one more than the best place any other runner holds.
    auto others_at_most = [&](int limit) {
      for (int r = 1; r <= 5; ++r)
        if (r != k && FinishPlace[r].number() > limit) return false;
      return true;
    };
    app::Control& label = (*this)["Label" + std::to_string(k)];
    if (others_at_most(0)) {
      label.set_caption("1");
      Frame(k, 9).set_visible(true);
      Frame(k, 7).set_visible(false);
      FinishPlace[k] = 1;
    } else if (others_at_most(1)) {
      label.set_caption("2");
      FinishPlace[k] = 2;
    } else if (others_at_most(2)) {
      label.set_caption("3");
      FinishPlace[k] = 3;
    } else if (others_at_most(3)) {
      label.set_caption("4");
      FinishPlace[k] = 4;
    } else if (others_at_most(4)) {
      label.set_caption("5");
      FinishPlace[k] = 5;
      (*this)["Command1"].set_visible(true);
    }
    return;
  }

  for (int j = 1; j <= 7; ++j) Frame(k, j).set_left(static_cast<int>(static_cast<float>(pos)));

  if (IsFallPoint(pos)) {
    me.set_interval(1000);
    if (FallStep[k] == 1) {
      RunnerPos[k] = pos + 100;
      FallStep[k] = 0;
    } else {
      FallStep[k] = 1;
    }
  } else if (pos >= kLeaveGate) {
    me.set_interval(100);
    Dice = app().band_draw(30.0f);
    const double d = Dice.number();
    if (d >= 0 && d <= 9) RunnerPos[k] = Pos(RunnerPos[k]) + 15;
    if (d >= 10 && d <= 19) RunnerPos[k] = Pos(RunnerPos[k]) + 30;
    if (d >= 20 && d <= 30) RunnerPos[k] = Pos(RunnerPos[k]) + 70;
  } else {
    me.set_interval(1000);
    if (StartStep[k] == 1 && StartPose[k] == 2) {
      RunnerPos[k] = pos + 100;
      StartStep[k] = 2;
    } else if (StartStep[k] == 0) {
      StartStep[k] = 1;
    }
  }
}

// One tick of runner k's animation timer.
void Form6::AnimateRunner(int k) {
  app::Timer& me = timer("Timer" + std::to_string(k + 5));
  const int pos = Pos(RunnerPos[k]);

  if (pos >= kGoal) {
    me.set_enabled(false);
    return;
  }

  if (IsFallPoint(pos)) {
    me.set_interval(1000);
    // Fallen, then getting up: one row per tick.
    if (FallPose[k] == 1) {
      ShowFrame(k, 1, {2, 3, 4, 5, 6, 7, 8});
      FallPose[k] = 0;
    } else if (FallPose[k] == 0) {
      ShowFrame(k, 6, {1, 2, 3, 4, 5, 7, 8});
      FallPose[k] = 1;
    }
  } else if (pos >= kLeaveGate) {
    me.set_interval(60);
    // The run cycle, tested from 4 down: row 4 falls through to row 0 in the
    // same tick, so the cycle shows frames 3, 4, 5, 4.
    if (RunFrame[k] == 4) {
      ShowFrame(k, 8, {1, 2, 3, 4, 5, 6, 7});
      RunFrame[k] = 0;
    }
    if (RunFrame[k] == 3) {
      ShowFrame(k, 4, {1, 2, 3, 5, 6, 7});
      RunFrame[k] = 4;
    }
    if (RunFrame[k] == 2) {
      ShowFrame(k, 5, {1, 2, 3, 4, 6, 7});
      RunFrame[k] = 3;
    }
    if (RunFrame[k] == 1) {
      ShowFrame(k, 4, {1, 2, 3, 5, 6, 7});
      RunFrame[k] = 2;
    }
    if (RunFrame[k] == 0) {
      ShowFrame(k, 3, {1, 2, 4, 5, 6, 7});
      RunFrame[k] = 1;
    }
  } else {
    me.set_interval(1000);
    // Crouch, then set; the set pose lets the movement leave the gate.
    if (StartPose[k] == 1) {
      ShowFrame(k, 2, {1, 3, 4, 5, 6, 7, 8});
      StartPose[k] = 2;
    }
    if (StartPose[k] == 0) {
      ShowFrame(k, 1, {2, 3, 4, 5, 6, 7, 8});
      StartPose[k] = 1;
    }
  }
}

}  // namespace gambling
