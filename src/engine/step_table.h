#pragma once
// The form of an instruction class: a table of numbered micro-steps.
//
// How to write a class table
// --------------------------
// A class is a `constexpr` array of `Step` rows in ascending step number, one row per step
// test, built with `join(...)` from single rows and from the shared runs of runs.h:
//
//   constexpr auto kMov9 = join(
//       opcode_fetch(mov9_opcode),                          // 1-6
//       fetch_address(7),                                   // 7-9
//       show(10, column_low).on(Column::operand2),          // e_db := chars 3-4 of column 3
//       move(11, F::e_db, F::e_mdr, "mdr1"),
//       reg_writeback_byte(12, Column::operand1, F::e_mdr)); // "reg1", instr_end
//   static_assert(well_formed(kMov9) && last_step(kMov9) == 12);
//
// A row says:
//   number     the step it performs (`micro_step` equals it);
//   guarded    `.guard()`: the test also needs `step_hold` false, so a preset-next target
//              does not run in the call that preset it (every preset-next target is guarded);
//   action     what it moves: `move(n, from, to, anim)` copies a field, `show(n, source)` puts
//              a byte text on the data bus, `step(n, fn, anim)` runs any StepAction;
//   animation  the name put into slot 0 after the action (Timer1 enabled); empty when the
//              action names it itself because the name depends on the path (animate());
//   presets    `.now(j)` / `.next(j)`; `.when(test).next(j).otherwise_now(k)` picks by a
//              path test; `.end()` runs instr_end after the action.
// Operands the shared actions read sit in the row too: `.on(column)` (a column of the
// program row), `from`/`to` fields, `source` (a ByteSource) and `text` (a fixed byte text).
// Runs can be adjusted in place: `guard_at(run, n)`, `edit(run, n, [](Step s) { ... })`.
//
// The sequencer (sequencer.cpp) runs the rows of the block in order: a row runs when
// `micro_step` equals its number (and, if guarded, `step_hold` is false); after the action
// its animation is started, its presets applied and, for an end row, instr_end performed.
// A preset now makes a later row run in the same call; a preset next waits for the next call.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "machine/fields.h"

namespace emu {

struct StepContext;
struct Step;

// Performs the step's moves; may throw ConversionError before it writes anything.
using StepAction = void (*)(StepContext&, const Step&);
// The byte text that a fetch step shows on the data bus.
using ByteSource = std::string_view (*)(const StepContext&, const Step&);
// A path test on the row (short form, base register present, jump condition, ...).
using StepTest = bool (*)(const StepContext&, const Step&);

enum class PresetKind : std::uint8_t { none, now, next };

struct Preset {
  PresetKind kind = PresetKind::none;
  int target = 0;
};

struct Step {
  int number = 0;
  bool guarded = false;
  bool ends = false;
  StepAction action = nullptr;
  std::string_view animation{};

  // Operands of the shared actions.
  int column = 0;
  FieldId from = FieldId::e_a_h;
  FieldId to = FieldId::e_a_h;
  ByteSource source = nullptr;
  std::string_view text{};

  // `preset` applies when `test` holds (always when there is none), `otherwise` when not.
  StepTest test = nullptr;
  Preset preset{};
  Preset otherwise{};

  constexpr Step guard() const {
    Step s = *this;
    s.guarded = true;
    return s;
  }
  constexpr Step end() const {
    Step s = *this;
    s.ends = true;
    return s;
  }
  constexpr Step on(int c) const {
    Step s = *this;
    s.column = c;
    return s;
  }
  constexpr Step fixed(std::string_view t) const {
    Step s = *this;
    s.text = t;
    return s;
  }
  constexpr Step when(StepTest t) const {
    Step s = *this;
    s.test = t;
    return s;
  }
  constexpr Step now(int j) const { return with_preset({PresetKind::now, j}, false); }
  constexpr Step next(int j) const { return with_preset({PresetKind::next, j}, false); }
  constexpr Step otherwise_now(int j) const { return with_preset({PresetKind::now, j}, true); }
  constexpr Step otherwise_next(int j) const { return with_preset({PresetKind::next, j}, true); }
  constexpr Step preset_kind(PresetKind kind, int j) const { return with_preset({kind, j}, false); }

 private:
  constexpr Step with_preset(Preset p, bool other) const {
    Step s = *this;
    (other ? s.otherwise : s.preset) = p;
    return s;
  }
};

using ClassTable = std::span<const Step>;

// ---- Row builders ----

constexpr Step step(int number, StepAction action, std::string_view animation = {}) {
  Step s;
  s.number = number;
  s.action = action;
  s.animation = animation;
  return s;
}

void copy_field(StepContext& ctx, const Step& s);  // s.to := s.from
void show_byte(StepContext& ctx, const Step& s);   // e_db := s.source(...)

constexpr Step move(int number, FieldId from, FieldId to, std::string_view animation) {
  Step s = step(number, copy_field, animation);
  s.from = from;
  s.to = to;
  return s;
}

constexpr Step show(int number, ByteSource source, std::string_view animation = "data_bus1") {
  Step s = step(number, show_byte, animation);
  s.source = source;
  return s;
}

// ---- Joining rows and runs into a table ----

namespace detail {
template <class T>
struct StepCount;
template <>
struct StepCount<Step> : std::integral_constant<std::size_t, 1> {};
template <std::size_t N>
struct StepCount<std::array<Step, N>> : std::integral_constant<std::size_t, N> {};
}  // namespace detail

template <class... Parts>
constexpr auto join(const Parts&... parts) {
  std::array<Step, (detail::StepCount<Parts>::value + ...)> out{};
  std::size_t i = 0;
  auto put = [&](const auto& part) {
    if constexpr (std::is_same_v<std::decay_t<decltype(part)>, Step>) {
      out[i++] = part;
    } else {
      for (const Step& s : part) out[i++] = s;
    }
  };
  (put(parts), ...);
  return out;
}

// Applies `f` to the row numbered `number` of a run.
template <std::size_t N, class F>
constexpr std::array<Step, N> edit(std::array<Step, N> run, int number, F f) {
  for (Step& s : run)
    if (s.number == number) s = f(s);
  return run;
}

template <std::size_t N>
constexpr std::array<Step, N> guard_at(std::array<Step, N> run, int number) {
  return edit(run, number, [](Step s) { return s.guard(); });
}

template <std::size_t N>
constexpr std::array<Step, N> end_at(std::array<Step, N> run, int number) {
  return edit(run, number, [](Step s) { return s.end(); });
}

// ---- Checks for static_assert ----

template <std::size_t N>
constexpr bool has_step(const std::array<Step, N>& table, int number) {
  for (const Step& s : table)
    if (s.number == number) return true;
  return false;
}

namespace detail {
template <std::size_t N>
constexpr bool preset_ok(const std::array<Step, N>& table, const Step& from, Preset p) {
  if (p.kind == PresetKind::none) return true;
  if (!has_step(table, p.target) || p.target <= from.number) return false;
  // A preset-next target must not run in the call that preset it.
  for (const Step& target : table)
    if (target.number == p.target) return p.kind == PresetKind::now || target.guarded;
  return false;
}
}  // namespace detail

// Numbers from 1 strictly ascending, presets go forward to existing rows, preset-next
// targets are guarded, and the last row ends.
template <std::size_t N>
constexpr bool well_formed(const std::array<Step, N>& table) {
  int last = 0;
  for (const Step& s : table) {
    if (s.number <= last) return false;
    last = s.number;
    if (!detail::preset_ok(table, s, s.preset) || !detail::preset_ok(table, s, s.otherwise))
      return false;
  }
  return N > 0 && table[N - 1].ends;
}

template <std::size_t N>
constexpr int last_step(const std::array<Step, N>& table) {
  return table[N - 1].number;
}

}  // namespace emu
