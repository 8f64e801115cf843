#pragma once
// The looping program with memory operands that the step and run benchmarks share.

#include <iterator>

#include "emulator/emulator.h"
#include "machine/instruction_forms.h"

namespace emu::bench {

struct Line {
  const char* address;
  InstrRow row;
};

// clang-format off
const Line kLoop[] = {
    {"0100", {"MOV_1", "CL", "", "0200", "BX"}},         // MOV CL,[0200+BX]
    {"0104", {"MOV_3", "0300", "", "BP"}},               // MOV [0300],BP
    {"0108", {"MOV_2", "DX", "", "0300", "SI"}},         // MOV DX,[0300+SI]
    {"010C", {"MOV_5", "0200", "DI", "1234", "", "WO"}}, // MOV WO[0200+DI],1234
    {"0112", {"INC_2", "AL", "", "", "", "", "INC"}},     // INC AL
    {"0114", {"JNE", "0100", "", "", "", "", "JNE"}},     // JNE 0100
    {"0116", {"JMP1", "0100", "", "", "", "", "JMP"}},    // JMP 0100
};
// clang-format on

inline void load_loop(Emulator& emu, Host& host) {
  start_up(emu, host);
  TForm1& f = emu.machine.form1;
  f.Memo1.lines.clear();
  f.Memo2.lines.clear();
  for (std::size_t r = 0; r < std::size(kLoop); ++r) {
    f.instr_table[r] = kLoop[r].row;
    f.instr_table[r].class_id =
        class_id(kLoop[r].row[Column::instr_class]);  // as the assembler keeps it
    f.Memo1.lines.push_back("line");
    f.Memo2.lines.push_back(kLoop[r].address);
  }
  f.Memo2.lines.push_back("0118");
  index_addresses(f);
  f.set(FieldId::e_ip, "0100");
  f.set(FieldId::e_bp, "1234");
  f.set(FieldId::e_b_l, "10");
}

}  // namespace emu::bench
