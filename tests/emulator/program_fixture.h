#pragma once
// Programs typed in as a student types them, for the run control and history tests.

#include <string>
#include <string_view>
#include <vector>

#include "assembler/program_editor.h"
#include "assembler/program_files.h"
#include "emulator/run_control.h"
#include "support/recording_host.h"

namespace emu::test {

// New, then each line typed and entered; true when every line was accepted. A jump's
// target "@N" is the address of line N (found by typing the program once with 0100).
inline bool type_program(Emulator& emu, std::vector<std::string> lines) {
  std::vector<std::string> probe = lines;
  bool aimed = false;
  for (std::string& line : probe) {
    const auto at = line.find('@');
    if (at == std::string::npos) continue;
    line = line.substr(0, at) + "0100";
    aimed = true;
  }
  if (aimed) {
    if (!type_program(emu, probe)) return false;
    for (std::string& line : lines) {
      const auto at = line.find('@');
      if (at == std::string::npos) continue;
      const auto target = static_cast<std::size_t>(std::stoi(line.substr(at + 1)));
      line = line.substr(0, at) + emu.form1.Memo2.lines.at(target);
    }
  }
  New1Click(emu);
  for (const std::string& line : lines) {
    for (char c : line) editor_type(emu, static_cast<unsigned char>(c));
    editor_enter(emu);
  }
  for (std::size_t r = 0; r < lines.size(); ++r)
    if (emu.form1.instr_table[r][Column::instr_class].empty()) return false;
  return true;
}

// Where two machines differ in what a step may change: the texts, colours and read-only
// states of the fields, the memory, the sequencer's place, the program and the kept jump
// values. Empty when they agree.
inline std::string difference(const Emulator& a, const Emulator& b) {
  const TForm1& x = a.form1;
  const TForm1& y = b.form1;
  std::string out;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const EditField& p = x.fields[i];
    const EditField& q = y.fields[i];
    if (!(p == q))
      out += std::string(kFieldNames[i]) + ": '" + p.text + "' ro" + std::to_string(p.read_only) +
             " font" + std::to_string(int(p.font)) + " bg" + std::to_string(int(p.background)) +
             " vs '" + q.text + "' ro" + std::to_string(q.read_only) + " font" +
             std::to_string(int(q.font)) + " bg" + std::to_string(int(q.background)) + "; ";
  }
  for (int c = 0; c < kMemorySize; ++c)
    if (a.form3.memory_cells[c] != b.form3.memory_cells[c])
      out += "mem " + hex4(c) + ": " + a.form3.memory_cells[c] + " vs " +
             b.form3.memory_cells[c] + "; ";
  const auto number = [&](const char* name, long long p, long long q) {
    if (p != q) out += std::string(name) + ": " + std::to_string(p) + " vs " + std::to_string(q) + "; ";
  };
  number("micro_step", x.micro_step, y.micro_step);
  number("current_line", x.current_line, y.current_line);
  number("step_hold", x.step_hold, y.step_hold);
  number("Memo1.read_only", x.Memo1.read_only, y.Memo1.read_only);
  number("jump_next_address", x.jump_next_address, y.jump_next_address);
  if (x.jump_disp_text != y.jump_disp_text) out += "jump_disp_text; ";
  if (!(x.instr_table == y.instr_table) || !(x.Memo1 == y.Memo1) || !(x.Memo2 == y.Memo2))
    out += "program; ";
  return out;
}

}  // namespace emu::test
