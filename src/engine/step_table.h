#pragma once
// The form of an instruction class: a table of numbered micro-steps.
//
// How to write a class table
// --------------------------
// A class is a `constexpr` array of `Step` rows in ascending step number, one row per step
// test, built with `join(...)` from single rows and from the shared runs of runs.h:
//
//   constexpr auto kMov9 = join(
//       opcode_fetch(),                                // 1-6
//       fetch_address(7),                              // 7-9
//       show(10, column_low).on(op2),                  // e_db := chars 3-4 of column 3
//       move(11, F::e_db, F::e_mdr, "mdr1"),
//       reg_writeback_byte(12, op1));                  // "reg1", instr_end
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
//   kind       `.is(kind)`: what kind of step it is, for the narration and the questions
//              asked about it; `.is(kind, otherwise)` where the row's test picks the path;
//   presets    `.now(j)` / `.next(j)`; `.when(test).next(j).otherwise_now(k)` picks by a
//              path test; `.end()` runs instr_end after the action. A loop is
//              `.when(test).next(j)` with j at or before the row: the next call runs row j
//              again while the test holds (the shifts by CL count down in alu_in2).
// Operands the shared actions read sit in the row too: `.on(column)` (a column of the
// program row), `from`/`to` fields, `source` (a ByteSource) and `constant` (a value the
// action loads).
// A class places a shared run with the few changes it needs, by step number:
//   mem_write(48, F::e_scr_h, {.guarded = {48, 50}, .ends = 50})
//   opcode_fetch({.branch = {.at = 6, .when = short_form, .next = 13}})
//
// The sequencer (sequencer.cpp) runs the rows of the block in order: a row runs when
// `micro_step` equals its number (and, if guarded, `step_hold` is false); after the action
// its animation is started, its presets applied and, for an end row, instr_end performed.
// A preset now makes a later row run in the same call; a preset next waits for the next call.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "animation/step_kind.h"
#include "machine/animation_id.h"
#include "machine/fields.h"
#include "machine/instr_table.h"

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
  AnimationId animation = AnimationId::none;
  // The kind of step it is; `kind_otherwise` where the row's test does not hold, when set.
  StepKind kind = StepKind::none;
  StepKind kind_otherwise = StepKind::none;

  // Operands of the shared actions.
  Column column = Column::instr_class;
  FieldId from = FieldId::e_a_h;
  FieldId to = FieldId::e_a_h;
  ByteSource source = nullptr;
  std::string_view constant{};  // a value the action loads (INC and DEC's one)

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
  constexpr Step is(StepKind k, StepKind otherwise = StepKind::none) const {
    Step s = *this;
    s.kind = k;
    s.kind_otherwise = otherwise;
    return s;
  }
  constexpr Step on(Column c) const {
    Step s = *this;
    s.column = c;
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

// `animation` is a name of animation_id.h; any other text fails to compile.
constexpr Step step(int number, StepAction action, std::string_view animation = {}) {
  Step s;
  s.number = number;
  s.action = action;
  s.animation = animation.empty() ? AnimationId::none : animation_id(animation);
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

// ---- Placing a shared run: the changes a class makes to it, by step number ----

// A preset out of one row of a run, next call: always, or when `when` holds.
struct Branch {
  int at = 0;
  StepTest when = nullptr;
  int next = 0;
};

struct RunOptions {
  std::array<int, 2> guarded{};  // rows that are preset-next targets
  int ends = 0;                  // the row that ends the instruction
  Branch branch{};
  // Takes the place of the last row's action. (An optional: a function pointer compared
  // with null is no constant expression under the sanitizers.)
  std::optional<StepAction> last_action{};
};

template <std::size_t N>
constexpr std::array<Step, N> place(std::array<Step, N> run, const RunOptions& o) {
  for (Step& s : run) {
    for (int g : o.guarded)
      if (g != 0 && s.number == g) s.guarded = true;
    if (o.ends != 0 && s.number == o.ends) s.ends = true;
    if (o.branch.at != 0 && s.number == o.branch.at) {
      s.test = o.branch.when;
      s.preset = {PresetKind::next, o.branch.next};
    }
  }
  if (o.last_action) run[N - 1].action = *o.last_action;
  return run;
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
  if (!has_step(table, p.target)) return false;
  // A loop: a step may go back to itself or to an earlier row, next call only and only
  // while its test holds, so each pass is one call and the test's value ends it.
  if (p.target <= from.number)
    return p.kind == PresetKind::next && from.test != nullptr &&
           from.otherwise.kind == PresetKind::none;
  // A preset-next target must not run in the call that preset it.
  for (const Step& target : table)
    if (target.number == p.target) return p.kind == PresetKind::now || target.guarded;
  return false;
}
}  // namespace detail

// Numbers from 1 strictly ascending, every row names its kind, presets go forward to
// existing rows (or back, as a loop: see preset_ok), forward preset-next targets are
// guarded, and the last row ends.
template <std::size_t N>
constexpr bool well_formed(const std::array<Step, N>& table) {
  int last = 0;
  for (const Step& s : table) {
    if (s.number <= last || s.kind == StepKind::none) return false;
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
