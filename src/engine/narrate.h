#pragma once
// The engine names the kind of each step it performs and keeps the values of the moment,
// for the narration table (animation/narration.h).

#include <string>
#include <string_view>

#include "animation/narration.h"
#include "machine/instr_table.h"
#include "machine/messages.h"

namespace emu {

struct StepContext;
struct Step;

// Adds the step of row `s` just performed to the narration of the machine; the first step
// of a call replaces the last call's, step 1 starts a new instruction.
void narrate(StepContext& ctx, const Step& s);

// The instruction of a row in plain words, after the line's text.
std::string describe_instruction(const InstrRow& row, std::string_view text, Language language);

}  // namespace emu
