// The bytes every form shows on the data bus during fetch, against an encoder written from
// the 8088's instruction formats (independent of the engine's tables).

#include <cstdio>

#include "engine/engine_fixture.h"

namespace emu::test {
namespace {

const std::vector<std::string> kReg16 = {"AX", "CX", "DX", "BX", "SP", "BP", "SI", "DI"};
const std::vector<std::string> kReg8 = {"AL", "CL", "DL", "BL", "AH", "CH", "DH", "BH"};
const std::vector<std::string> kBases = {"", "BX", "BP", "SI", "DI"};

int rm_of(const std::string& base) {
  if (base == "BX") return 7;  // [BX+disp16]
  if (base == "BP") return 6;  // [BP+disp16]
  if (base == "SI") return 4;
  return 5;  // DI
}

std::string hx(int byte) {
  char b[3];
  std::snprintf(b, sizeof b, "%02X", byte & 0xFF);
  return b;
}

using Bytes = std::vector<std::string>;

// ModRM and displacement of a memory operand with the reg field `reg`.
Bytes memory_operand(int reg, const std::string& base, int disp) {
  const int modrm = base.empty() ? (reg << 3) | 6 : 0x80 | (reg << 3) | rm_of(base);
  return {hx(modrm), hx(disp), hx(disp >> 8)};
}

Bytes cat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Form {
  std::string name;
  ProgramLine line;
  Bytes bytes;
};

constexpr int kDisp = 0x0234;

std::vector<Form> all_forms() {
  std::vector<Form> forms;
  const auto add = [&forms](std::string name, InstrRow row, Bytes bytes) {
    forms.push_back({std::move(name), {"0100", "x", std::move(row)}, std::move(bytes)});
  };
  for (const std::string& base : kBases) {
    for (int r = 0; r < 8; ++r) {
      const bool acc = r == 0 && base.empty();
      // MOV r8,mem (8A /r; A0 for AL direct)
      add("MOV " + kReg8[r] + ",[0234+" + base + "]", {"MOV_1", kReg8[r], "", "0234", base},
          acc ? Bytes{"A0", "34", "02"} : cat({"8A"}, memory_operand(r, base, kDisp)));
      add("MOV " + kReg16[r] + ",[0234+" + base + "]", {"MOV_2", kReg16[r], "", "0234", base},
          acc ? Bytes{"A1", "34", "02"} : cat({"8B"}, memory_operand(r, base, kDisp)));
      add("MOV [0234+" + base + "]," + kReg16[r], {"MOV_3", "0234", base, kReg16[r]},
          acc ? Bytes{"A3", "34", "02"} : cat({"89"}, memory_operand(r, base, kDisp)));
      add("MOV [0234+" + base + "]," + kReg8[r], {"MOV_7", "0234", base, kReg8[r]},
          acc ? Bytes{"A2", "34", "02"} : cat({"88"}, memory_operand(r, base, kDisp)));
    }
    add("MOV BY[0234+" + base + "],7F", {"MOV_5", "0234", base, "7F", "", "BY"},
        cat(cat({"C6"}, memory_operand(0, base, kDisp)), {"7F"}));
    add("MOV WO[0234+" + base + "],BEEF", {"MOV_5", "0234", base, "BEEF", "", "WO"},
        cat(cat({"C7"}, memory_operand(0, base, kDisp)), {"EF", "BE"}));
  }
  for (int d = 0; d < 8; ++d) {
    for (int s = 0; s < 8; ++s) {
      add("MOV " + kReg16[d] + "," + kReg16[s], {"MOV_4", kReg16[d], "", kReg16[s]},
          {"8B", hx(0xC0 | d << 3 | s)});
      if (d != s)
        add("MOV " + kReg8[d] + "," + kReg8[s], {"MOV_8", kReg8[d], "", kReg8[s]},
            {"8A", hx(0xC0 | d << 3 | s)});
    }
    add("MOV " + kReg16[d] + ",1234", {"MOV_6", kReg16[d], "", "1234"}, {hx(0xB8 + d), "34", "12"});
    add("MOV " + kReg8[d] + ",42", {"MOV_9", kReg8[d], "", "0042"}, {hx(0xB0 + d), "42"});
    add("INC " + kReg16[d], {"INC_1", kReg16[d], "", "", "", "", "INC"}, {hx(0x40 + d)});
    add("DEC " + kReg16[d], {"DEC_1", kReg16[d], "", "", "", "", "DEC"}, {hx(0x48 + d)});
    add("INC " + kReg8[d], {"INC_2", kReg8[d], "", "", "", "", "INC"}, {"FE", hx(0xC0 + d)});
    add("DEC " + kReg8[d], {"DEC_2", kReg8[d], "", "", "", "", "DEC"}, {"FE", hx(0xC8 + d)});
  }
  add("CLC", {"CLC", "", "", "", "", "", "CLC"}, {"F8"});
  add("STC", {"CLC", "", "", "", "", "", "STC"}, {"F9"});
  add("CMC", {"CLC", "", "", "", "", "", "CMC"}, {"F5"});
  // Jumps at 0100 to a line further on (0150) and to one before (00F0).
  const std::vector<std::pair<std::string, int>> jcc = {{"JE", 0x74}, {"JNE", 0x75}, {"JB", 0x72},
                                                        {"JA", 0x77}, {"JS", 0x78},  {"JNS", 0x79},
                                                        {"JL", 0x7C}, {"JG", 0x7F}};
  for (int target : {0x150, 0xF0}) {
    const std::string t = hex4(target);
    add("JMP SHORT " + t, {"JMP1", t, "", "", "", "", "JMP"}, {"EB", hx(target - 0x102)});
    add("JMP NEAR " + t, {"JMP2", t, "", "", "", "", "JMP"},
        {"E9", hx(target - 0x103), hx((target - 0x103) >> 8)});
    for (const auto& [cls, opcode] : jcc)
      add(cls + " " + t, {cls, t, "", "", "", "", cls}, {hx(opcode), hx(target - 0x102)});
  }
  return forms;
}

TEST_F(EngineTest, EveryFormShowsThe8088EncodingAndAdvancesIpByItsLength) {
  const std::vector<Form> forms = all_forms();
  EXPECT_GT(forms.size(), 300u);
  for (const Form& form : forms) {
    SetUp();
    load({form.line}, "0200");
    f().Memo2.lines = {"0100", "0150", "00F0"};
    f().set(FieldId::e_b_l, "00");  // keep based addresses tidy
    const std::vector<TraceRow> trace = run_instruction();
    EXPECT_EQ(fetched_bytes(trace), form.bytes) << form.name;
    if (form.line.row[0].rfind("J", 0) != 0) {
      EXPECT_EQ(to_int(text(FieldId::e_ip)) - 0x100, static_cast<int>(form.bytes.size()))
          << form.name;
    }
  }
}

}  // namespace
}  // namespace emu::test
