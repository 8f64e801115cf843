// SUB_1 ... SUB_9: SUB, SBB and CMP. The three share every step; they differ in the
// bytes shown at fetch, in the borrow of SBB and in CMP, which ends at its ALU step
// without writing a result.

#include "engine/alu_steps.h"
#include "engine/arithmetic_shapes.h"
#include "engine/families.h"

namespace emu {

namespace {

struct SubtractSteps {
  static constexpr arithmetic::FamilySteps kSteps{.alu_byte = subtract_alu_byte,
                                                  .alu_word = subtract_alu_word,
                                                  .alu_sized = subtract_alu_sized,
                                                  .writeback = subtract_writeback,
                                                  .byte_result_to_mdr = alu_low_to_mdr,
                                                  .sized_byte_result_step = 56};
};

}  // namespace

NineClasses subtract_family_tables() { return arithmetic::family_tables<SubtractSteps>(); }

}  // namespace emu
