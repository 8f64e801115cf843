#pragma once
// Class names of the program table to their step tables, in the fixed order of the blocks.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/step_table.h"

namespace emu {

// clang-format off
enum class ClassId : std::uint8_t {
  MOV_1, MOV_2, MOV_3, MOV_4, MOV_5, MOV_6, MOV_7, MOV_8, MOV_9,
  SUB_1, SUB_2, SUB_3, SUB_4, SUB_5, SUB_6, SUB_7, SUB_8, SUB_9,
  ADD_1, ADD_2, ADD_3, ADD_4, ADD_5, ADD_6, ADD_7, ADD_8, ADD_9,
  JMP,  // "JMP1" and "JMP2" share one block
  JE, JNE, JB, JA, JS, JNS, JL, JG,
  CLC,
  INC_1, INC_2, DEC_1, DEC_2,
};
// clang-format on
inline constexpr std::size_t kClassCount = static_cast<std::size_t>(ClassId::DEC_2) + 1;

// The block of a class text (exact, case-sensitive), or nullopt for any other text.
std::optional<ClassId> classify(std::string_view class_name);

// The step table of a block; empty while its family provides none.
ClassTable class_table(ClassId id);
// Both in one: empty for an unknown class.
ClassTable class_table(std::string_view class_name);

}  // namespace emu
