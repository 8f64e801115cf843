#pragma once
// Step actions, byte sources and path tests that the subtraction and addition classes
// share beyond the common runs.

#include <string_view>

#include "engine/step_table.h"

namespace emu {

// s.to := s.from (e_mdr); slot 1 "mdr".
void move_to_alu(StepContext& ctx, const Step& s);
// s.to := e_scr_h joined with e_scr_l; slot 1 "mdr".
void scratch_to_alu(StepContext& ctx, const Step& s);
// The memory forms empty the three ALU fields before they load the first operand.
void clear_then_load_register(StepContext& ctx, const Step& s);   // then alu_operand_load
void clear_then_move_to_alu(StepContext& ctx, const Step& s);     // then move_to_alu
void clear_then_scratch_to_alu(StepContext& ctx, const Step& s);  // then scratch_to_alu

// e_mdr := characters 3-4, 1-2 or all of alu_out; slot 1 "alu".
void alu_low_to_mdr(StepContext& ctx, const Step& s);
void alu_high_to_mdr(StepContext& ctx, const Step& s);
void alu_high_to_mdr_then_clear(StepContext& ctx, const Step& s);  // then empties the ALU
void alu_whole_to_mdr(StepContext& ctx, const Step& s);

// The memory operand's address formed again for the write: with the base of s.column the
// latch goes into alu_in1 ("alu1", slot 1 "adr"); without, the latch is reloaded from
// column 1 ("adr2"). The second form empties the ALU first when there is a base.
void address_again(StepContext& ctx, const Step& s);
void clear_then_address_again(StepContext& ctx, const Step& s);

// An immediate with a memory operand: step 44 parks the immediate in alu_in2 and empties
// the latches that held it; step 54 brings the memory operand into alu_in1.
void immediate_to_alu(StepContext& ctx, const Step& s);
void memory_operand_to_alu(StepContext& ctx, const Step& s);

// The last memory write of an instruction: as write_memory, then the flag marks go back.
void write_memory_last(StepContext& ctx, const Step& s);

// The first immediate byte of a memory form: column 3 as stored ("BY"), or its
// characters 3-4 ("WO").
std::string_view first_immediate_byte(const StepContext& ctx, const Step& s);

bool byte_sized(const StepContext& ctx, const Step& s);  // column 5 not "WO"

}  // namespace emu
