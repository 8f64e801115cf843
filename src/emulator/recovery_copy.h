#pragma once
// The recovery copy of a program being edited: what brings it back after a crash exactly
// as it was — its lines, the address column, the rows the assembler wrote (a line typed
// without Enter stays unentered), the refused marks, the caret, whether the editor was
// writable, and the file it belongs to.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/instr_table.h"

namespace emu {

struct Emulator;
struct TForm1;

struct ProgramCopy {
  std::string file;  // the program's file (UTF-8), empty when it has none
  std::vector<std::string> lines;
  std::vector<std::string> addresses;
  InstrTable rows{};
  std::array<bool, kTableRows> refused{};
  int caret_line = 0;
  bool read_only = false;
};

// The copy of the program `form` holds, as the text of a recovery file (UTF-8).
std::string recovery_text(const TForm1& form, std::string_view file);

// The copy a recovery file holds; nullopt when the text is not one (a copy written by an
// older version holds only the program's lines).
std::optional<ProgramCopy> read_recovery_text(std::string_view text);

// The program as the copy has it, with unsaved edits, in a machine started anew as Open
// leaves it (its data bytes written, `e_ip` at its first instruction).
void restore_program(Emulator& emu, const ProgramCopy& copy);

}  // namespace emu
