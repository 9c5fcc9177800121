// Dialogue scripts as constant data.  A script is a table of turns indexed by
// step: even steps belong to the player/patient (button C1), odd steps to the
// other speaker (button C2).  A turn assigns some of its speaker's five line
// slots and may have effects on the screen.
//
// Lines are string literals.  The patient's stock replies are spliced in with
// the markers below, joined to literals with nothing between them, e.g.
//   REPLY1 "先生、続けて下さい。"  ->  "なるほど。先生、続けて下さい。"
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#define REPLY1 "\x01"  // Reply1: "なるほど。"
#define REPLY2 "\x02"  // Reply2: "ふむふむ。"

namespace dialogue {

enum class EffectKind : std::uint8_t {
  None,
  ShowControl,   // control visible
  HideControl,   // control hidden
  MoveControl,   // control to (a, b) = (Left, Top) in twips
  MoveLeft,      // control's Left := a twips, its Top untouched
  SetFormWidth,  // form's outer width := a twips
  DisableC1,     // the patient's button disabled (last turn of a consultation)
  SetStep,       // ScriptStep := a (before the common increment)
};

struct Effect {
  EffectKind kind = EffectKind::None;
  std::string_view control{};
  int a = 0;
  int b = 0;
};

constexpr Effect show(std::string_view c) { return {EffectKind::ShowControl, c}; }
constexpr Effect hide(std::string_view c) { return {EffectKind::HideControl, c}; }
constexpr Effect move(std::string_view c, int left, int top) {
  return {EffectKind::MoveControl, c, left, top};
}
constexpr Effect move_left(std::string_view c, int left) {
  return {EffectKind::MoveLeft, c, left};
}
constexpr Effect set_form_width(int w) { return {EffectKind::SetFormWidth, {}, w}; }
constexpr Effect disable_c1() { return {EffectKind::DisableC1}; }
constexpr Effect set_step(int s) { return {EffectKind::SetStep, {}, s}; }

struct Turn {
  // Slot i is assigned when bit i of `assigned` is set; others keep their text.
  std::uint8_t assigned = 0;
  std::array<std::string_view, 5> lines{};
  std::array<Effect, 4> effects{};

  // Number of non-empty leading lines (what the turn shows).
  constexpr int line_count() const {
    int n = 0;
    for (int i = 0; i < 5; ++i)
      if ((assigned >> i & 1) && !lines[i].empty()) n = i + 1;
    return n;
  }

  // Adds effects, applied in order before the speech is shown.
  constexpr Turn then(Effect e1, Effect e2 = {}, Effect e3 = {}, Effect e4 = {}) const {
    Turn t = *this;
    const Effect es[] = {e1, e2, e3, e4};
    int k = 0;
    while (k < 4 && t.effects[k].kind != EffectKind::None) ++k;
    for (const Effect& e : es)
      if (e.kind != EffectKind::None && k < 4) t.effects[k++] = e;
    return t;
  }
};

// The usual turn: lines 1..n as given, the remaining slots emptied, so that
// nothing of an earlier speech of the same speaker shows through.
constexpr Turn say(std::initializer_list<std::string_view> lines) {
  Turn t;
  t.assigned = 0x1f;
  int i = 0;
  for (std::string_view l : lines) t.lines[i++] = l;
  return t;
}

// A turn that assigns only the named slots (1-based), leaving others alone.
constexpr Turn assign(std::initializer_list<std::pair<int, std::string_view>> named) {
  Turn t;
  for (auto [slot, text] : named) {
    t.assigned |= static_cast<std::uint8_t>(1u << (slot - 1));
    t.lines[slot - 1] = text;
  }
  return t;
}

using Script = std::span<const Turn>;

}  // namespace dialogue
