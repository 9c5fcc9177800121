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

// The effects by name, for scripts to import whole:
//   using namespace dialogue::effects;
inline namespace effects {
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
}  // namespace effects

// The most effects one turn carries; a turn given more does not compile.
inline constexpr std::size_t kMaxEffects = 8;

struct Turn {
  constexpr Turn() = default;

  int number = -1;  // the step this turn is written for (checked, see FirstMisnumbered)
  // Slot i is assigned when bit i of `assigned` is set; others keep their text.
  std::uint8_t assigned = 0;
  std::uint8_t effect_count = 0;
  std::array<std::string_view, 5> lines{};
  std::array<Effect, kMaxEffects> effect_slots{};

  // The effects, applied in order before the speech is shown.
  constexpr std::span<const Effect> effects() const { return {effect_slots.data(), effect_count}; }

  // Number of non-empty leading lines (what the turn shows).
  constexpr int line_count() const {
    int n = 0;
    for (int i = 0; i < 5; ++i)
      if ((assigned >> i & 1) && !lines[i].empty()) n = i + 1;
    return n;
  }
};

// The usual turn: lines 1..n as given, the remaining slots emptied, so that
// nothing of an earlier speech of the same speaker shows through.
constexpr Turn say(std::initializer_list<std::string_view> lines) {
  if (lines.size() > 5) throw "a speech has at most five lines";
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
    if (slot < 1 || slot > 5) throw "a speech has slots 1 to 5";
    t.assigned |= static_cast<std::uint8_t>(1u << (slot - 1));
    t.lines[slot - 1] = text;
  }
  return t;
}

// Step `n` of a script: its speech and the effects that come before it, e.g.
//   turn(11, {"どうじゃ？"}, hide("P2"), show("Picture1")),
template <class... E>
constexpr Turn turn(int n, Turn t, E... effects) {
  static_assert(sizeof...(E) <= kMaxEffects, "too many effects for one turn: raise kMaxEffects");
  t.number = n;
  ((t.effect_slots[t.effect_count++] = Effect(effects)), ...);
  return t;
}
template <class... E>
constexpr Turn turn(int n, std::initializer_list<std::string_view> lines, E... effects) {
  return turn(n, say(lines), effects...);
}

// The first turn whose number is not its index (a turn left out or written
// twice), or -1.  Scripts assert it:  static_assert(FirstMisnumbered(kTurns) < 0);
template <std::size_t N>
consteval int FirstMisnumbered(const Turn (&turns)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (turns[i].number != static_cast<int>(i)) return static_cast<int>(i);
  return -1;
}

using Script = std::span<const Turn>;

}  // namespace dialogue
