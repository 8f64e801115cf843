#pragma once
// Programs typed in as a student types them, for the run control and history tests.

#include <string>
#include <vector>

#include "assembler/program_editor.h"
#include "assembler/program_files.h"
#include "emulator/run_control.h"
#include "support/recording_host.h"

namespace emu::test {

// New, then each line typed and entered; true when every line was accepted.
inline bool type_program(Emulator& emu, const std::vector<std::string>& lines) {
  New1Click(emu);
  for (const std::string& line : lines) {
    for (char c : line) editor_type(emu, static_cast<unsigned char>(c));
    editor_enter(emu);
  }
  for (std::size_t r = 0; r < lines.size(); ++r)
    if (emu.form1.instr_table[r][Column::instr_class].empty()) return false;
  return true;
}

// What a step may change and a run must leave as a step-by-step run leaves it: the texts
// and colours of the fields, the memory, the sequencer's place and the program.
inline bool same_machine(const Emulator& a, const Emulator& b) {
  const TForm1& x = a.form1;
  const TForm1& y = b.form1;
  return x.fields == y.fields && a.form3.memory_cells == b.form3.memory_cells &&
         x.micro_step == y.micro_step && x.current_line == y.current_line &&
         x.step_hold == y.step_hold && x.instr_table == y.instr_table && x.Memo1 == y.Memo1 &&
         x.Memo2 == y.Memo2 && x.jump_disp_text == y.jump_disp_text &&
         x.jump_next_address == y.jump_next_address;
}

}  // namespace emu::test
