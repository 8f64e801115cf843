#pragma once
// One program line as the editor takes it: canonical text, then a label at its start, then
// an instruction, a directive (ORG, DB, DW), or nothing (a comment or a blank). Enter, paste
// and Open all take lines through here.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "assembler/line_classifier.h"
#include "machine/instr_table.h"
#include "machine/messages.h"

namespace emu {

inline constexpr std::int32_t kProgramStart = 0x100;
inline constexpr std::int32_t kAddressSpace = 0x10000;
inline constexpr std::size_t kMaxDataValues = 16;

struct LineContext {
  std::int32_t address = kProgramStart;  // where the line starts unless it is an ORG
  LabelLookup labels_above;              // labels of the lines above, for reach
  std::function<bool(std::string_view)> label_taken;  // another line defines the name
};

struct AssembledLine {
  Verdict verdict = Verdict::no_rule;
  std::string text;  // the canonical line, shown and saved whatever the verdict
  InstrRow row{};    // empty unless accepted
};

AssembledLine assemble_program_line(std::string_view typed, const LineContext& context);

// The address of a line whose rows above end at `counted`: an ORG line's own address.
std::int32_t line_start(const InstrRow& row, std::int32_t counted);

// Whether a row still fits where realignment puts it: an ORG not below its line, bytes not
// past FFFF. The verdict when it does not.
std::optional<Verdict> misplaced(const InstrRow& row, std::int32_t counted);

// The reason of a refusal, for the alert, the status line and `print refusal`.
MessageKey refusal_message(Verdict verdict);

}  // namespace emu
