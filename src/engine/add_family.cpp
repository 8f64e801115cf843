// ADD_1 ... ADD_9: ADD and ADC. The two share every step; they differ in the bytes
// shown at fetch and in the carry that ADC adds.

#include "engine/alu_steps.h"
#include "engine/arithmetic_shapes.h"
#include "engine/families.h"

namespace emu {

namespace {

// A byte sum has two digits: it reaches e_mdr as characters 1-2 of alu_out, at step 58.
struct AddSteps {
  static constexpr arithmetic::FamilySteps kSteps{.alu_byte = add_alu_byte,
                                                  .alu_word = add_alu_word,
                                                  .alu_sized = add_alu_sized,
                                                  .writeback = add_writeback,
                                                  .byte_result_to_mdr = alu_whole_to_mdr,
                                                  .sized_byte_result_step = 58};
};

}  // namespace

NineClasses add_family_tables() { return arithmetic::family_tables<AddSteps>(); }

}  // namespace emu
