#pragma once
// The step table of each instruction class, with its rows found by step number.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/step_table.h"
#include "machine/instruction_forms.h"

namespace emu {

inline constexpr int kMaxStepNumber = 80;

struct ClassSteps {
  ClassTable steps;
  // The place in `steps` of the row numbered n, or kNoRow.
  std::array<std::uint8_t, kMaxStepNumber + 1> row_of_step{};
  static constexpr std::uint8_t kNoRow = 0xFF;

  bool empty() const { return steps.empty(); }
};

// The steps of a class; empty for ClassId::none.
const ClassSteps& class_steps(ClassId id);

// The step table of a class; empty for ClassId::none.
ClassTable class_table(ClassId id);
// The same by class text: empty for an unknown class.
ClassTable class_table(std::string_view class_name);

}  // namespace emu
