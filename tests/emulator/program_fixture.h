#pragma once
// Programs typed in as a student types them, for the run control and history tests.

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "emulator/program_editor.h"
#include "emulator/program_files.h"
#include "emulator/run_control.h"
#include "machine/hex.h"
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
      line = line.substr(0, at) + emu.machine.form1.Memo2.lines.at(target);
    }
  }
  new_program(emu);
  for (const std::string& line : lines) {
    for (char c : line) editor_type(emu, static_cast<unsigned char>(c));
    editor_enter(emu);
  }
  for (std::size_t r = 0; r < lines.size(); ++r)
    if (emu.machine.form1.instr_table[r][Column::instr_class].empty()) return false;
  return true;
}

// Registers and memory hold values before a run, so every instruction has work to do.
inline void seed_values(Emulator& e) {
  TForm1& f = e.machine.form1;
  f.set(FieldId::e_a_l, "81");
  f.set(FieldId::e_b_l, "04");
  f.set(FieldId::e_b_h, "FF");
  f.set(FieldId::e_c_h, "7F");
  f.set(FieldId::e_si, "0002");
  f.set(FieldId::e_di, "0004");
  f.set(FieldId::e_bp, "0006");
  for (int a = 0x10; a < 0x60; ++a) e.machine.form3.memory_cells.set(a, hex2((a * 37) & 0xFF));
}

// A random program typed and the values seeded; false when a conditional jump of it fell
// out of reach.
inline bool load_random_program(Emulator& e, std::mt19937& rng);

// Where two machines differ in what a step may change: the texts, colours and read-only
// states of the fields, the memory, the sequencer's place, the program and the kept jump
// values. Empty when they agree.
inline std::string difference(const Emulator& a, const Emulator& b) {
  const TForm1& x = a.machine.form1;
  const TForm1& y = b.machine.form1;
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
    if (a.machine.form3.memory_cells.text(c) != b.machine.form3.memory_cells.text(c))
      out += "mem " + hex4(c) + ": " + std::string(a.machine.form3.memory_cells.text(c)) + " vs " +
             std::string(b.machine.form3.memory_cells.text(c)) + "; ";
  const auto number = [&](const char* name, long long p, long long q) {
    if (p != q)
      out += std::string(name) + ": " + std::to_string(p) + " vs " + std::to_string(q) + "; ";
  };
  number("micro_step", x.micro_step, y.micro_step);
  number("current_line", x.current_line, y.current_line);
  number("step_hold", x.step_hold, y.step_hold);
  number("Memo1.read_only", x.Memo1.read_only, y.Memo1.read_only);
  number("jump_next_address", x.jump_next_address, y.jump_next_address);
  if (x.jump_disp_text != y.jump_disp_text) out += "jump_disp_text; ";
  if (!(x.instr_table == y.instr_table) || !(x.Memo1 == y.Memo1) || !(x.Memo2 == y.Memo2))
    out += "program; ";
  if (!(a.narration() == b.narration())) out += "narration; ";
  return out;
}

// A fast run of `emu`, and the calls it made made one by one on `stepped` (the same
// machine before it): the state after each number of them (fewer where the program ends
// sooner). A run that met the end makes one more call on `stepped`, which finds nothing
// left to do.
inline std::vector<Emulator> fast_run_beside_steps(Emulator& emu, Emulator& stepped) {
  fast_run(emu);
  const std::size_t calls = emu.history.size();
  std::vector<Emulator> after{stepped};
  while (stepped.history.size() < calls && after.size() <= calls) {
    micro_step(stepped);
    after.push_back(stepped);
  }
  if (!emu.machine.form1.status_line.empty()) micro_step(stepped);
  return after;
}

// A random program of every kind of instruction, with forward jumps only so that every
// run ends (conditional jumps may fall out of reach: type_program then says false).
inline std::vector<std::string> random_program(std::mt19937& rng) {
  static const char* kForms[] = {
      "MOV AL,%B",
      "MOV BX,%W",
      "MOV CL,DL",
      "MOV AX,[%A]",
      "MOV [%A],BL",
      "MOV BY[%A],%B",
      "MOV WO[%A+SI],%W",
      "MOV DX,[%A+BX]",
      "ADD AL,%B",
      "ADC BX,CX",
      "ADD [%A],AL",
      "SUB DL,[%A+DI]",
      "SBB WO[%A],%W",
      "CMP AL,%B",
      "INC CL",
      "DEC DX",
      "STC",
      "CLC",
      "CMC",
      "SUB AX,%W",
  };
  static const char* kJumps[] = {"JE", "JNE", "JB", "JA", "JS", "JNS", "JL", "JG", "JMP"};
  auto hex = [&](int digits) {
    std::string s;
    for (int i = 0; i < digits; ++i) s += "0123456789ABCDEF"[rng() % 16];
    return s;
  };
  const int n = 3 + static_cast<int>(rng() % 10);
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) {
    const bool jump = rng() % 5 == 0;
    std::string form = jump ? std::string(kJumps[rng() % std::size(kJumps)]) + " %J"
                            : kForms[rng() % std::size(kForms)];
    std::string line;
    for (std::size_t k = 0; k < form.size(); ++k) {
      if (form[k] != '%') {
        line += form[k];
        continue;
      }
      const char what = form[++k];
      if (what == 'B') line += hex(2);
      if (what == 'W') line += hex(4);
      if (what == 'A') line += "00" + hex(2);
      if (what == 'J') line += "@" + std::to_string(i + 1 + rng() % (n - i));  // forward
    }
    lines.push_back(line);
  }
  return lines;
}

inline bool load_random_program(Emulator& e, std::mt19937& rng) {
  if (!type_program(e, random_program(rng))) return false;
  seed_values(e);
  return true;
}

}  // namespace emu::test
