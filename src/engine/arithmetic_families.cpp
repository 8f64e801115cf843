// SUB_1 ... SUB_9 (SUB, SBB and CMP) and ADD_1 ... ADD_9 (ADD and ADC). Each family shares
// every step of arithmetic_shapes.h; they differ in the bytes shown at fetch, the ALU step,
// the write-back and where a byte result reaches e_mdr. CMP ends at its ALU step without
// writing a result.

#include "engine/alu_steps.h"
#include "engine/arithmetic_shapes.h"
#include "engine/families.h"

namespace emu {

namespace {

using arithmetic::FamilySteps;

// A byte difference has four digits: it reaches e_mdr as characters 3-4 of alu_out, at
// step 56; a byte sum has two: all of alu_out, at step 58.
// clang-format off
//                               ALU: byte          word               size prefix         ALU kind                    write-back          byte result       at
constexpr FamilySteps kSubtract{subtract_alu_byte, subtract_alu_word, subtract_alu_sized, StepKind::alu_subtract, subtract_writeback, alu_low_to_mdr,   56};
constexpr FamilySteps kAdd     {add_alu_byte,      add_alu_word,      add_alu_sized,      StepKind::alu_add,      add_writeback,      alu_whole_to_mdr, 58};
// clang-format on

}  // namespace

NineClasses subtract_family_tables() { return arithmetic::family_tables<kSubtract>(); }
NineClasses add_family_tables() { return arithmetic::family_tables<kAdd>(); }

}  // namespace emu
