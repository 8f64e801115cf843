// The bytes every form shows on the data bus during fetch, against the reference encoding
// (independent of the engine's tables), and the length IP moves on by.

#include "engine/engine_fixture.h"
#include "engine/reference_encoding.h"

namespace emu::test {
namespace {

// Index r is the register number in the encoding, from AX = 0 to DI = 7, and the same holds for
// the byte registers.
const std::vector<std::string> kReg16 = {"AX", "CX", "DX", "BX", "SP", "BP", "SI", "DI"};
const std::vector<std::string> kReg8 = {"AL", "CL", "DL", "BL", "AH", "CH", "DH", "BH"};
// The empty base stands for a direct address with no base register.
const std::vector<std::string> kBases = {"", "BX", "BP", "SI", "DI"};

namespace ref = reference;
using ref::byte_text;
using ref::Bytes;

// b is appended to a copy of a.
Bytes cat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Form {
  ProgramLine line;  // at 0100
  Bytes bytes;
};

// The displacement is encoded low byte first, as 34 then 02.
constexpr int kDisp = 0x0234;

// For example, memory("BX") gives "[0234+BX]" and memory("") gives "[0234]".
std::string memory(const std::string& base) {
  return base.empty() ? "[0234]" : "[0234+" + base + "]";
}

std::vector<Form> all_forms() {
  std::vector<Form> forms;
  const auto add = [&forms](std::string text, Bytes bytes, InstrRow row = {}) {
    forms.push_back({{"0100", std::move(text), std::move(row)}, std::move(bytes)});
  };
  for (const std::string& base : kBases) {
    for (int r = 0; r < 8; ++r) {
      // AL or AX with a direct address takes the short A0 to A3 forms, which have no ModR/M byte
      // and are followed only by the address.
      const bool acc = r == 0 && base.empty();
      const Bytes operand = ref::memory_operand(r, base, kDisp);
      // MOV r8,mem (8A /r; A0 for AL direct)
      add("MOV " + kReg8[r] + "," + memory(base),
          acc ? Bytes{"A0", "34", "02"} : cat({"8A"}, operand));
      add("MOV " + kReg16[r] + "," + memory(base),
          acc ? Bytes{"A1", "34", "02"} : cat({"8B"}, operand));
      add("MOV " + memory(base) + "," + kReg16[r],
          acc ? Bytes{"A3", "34", "02"} : cat({"89"}, operand));
      add("MOV " + memory(base) + "," + kReg8[r],
          acc ? Bytes{"A2", "34", "02"} : cat({"88"}, operand));
    }
    // C6 and C7 take register field 0 in their ModR/M byte.
    const Bytes operand = ref::memory_operand(0, base, kDisp);
    add("MOV BY" + memory(base) + ",7F", cat(cat({"C6"}, operand), {"7F"}));
    // The immediate BEEF follows the address low byte first, as EF then BE.
    add("MOV WO" + memory(base) + ",BEEF", cat(cat({"C7"}, operand), {"EF", "BE"}));
  }
  for (int d = 0; d < 8; ++d) {
    for (int s = 0; s < 8; ++s) {
      add("MOV " + kReg16[d] + "," + kReg16[s], {"8B", ref::register_modrm(d, s)});
      if (d != s) add("MOV " + kReg8[d] + "," + kReg8[s], {"8A", ref::register_modrm(d, s)});
    }
    // The register number is added to the opcode, and the immediate 1234 follows as 34, 12.
    add("MOV " + kReg16[d] + ",1234", {byte_text(0xB8 + d), "34", "12"});
    add("MOV " + kReg8[d] + ",42", {byte_text(0xB0 + d), "42"});
    add("INC " + kReg16[d], ref::inc_dec(true, true, d));
    add("DEC " + kReg16[d], ref::inc_dec(false, true, d));
    add("INC " + kReg8[d], ref::inc_dec(true, false, d));
    add("DEC " + kReg8[d], ref::inc_dec(false, false, d));
  }
  add("CLC", {"F8"});
  add("STC", {"F9"});
  add("CMC", {"F5"});
  // Jumps at 0100 to a line further on (0150) and to one before (00F0). Both are in a
  // byte's reach, so the near form is a row no line gives.
  const std::vector<std::pair<std::string, int>> jcc = {{"JE", 0x74}, {"JNE", 0x75}, {"JB", 0x72},
                                                        {"JA", 0x77}, {"JS", 0x78},  {"JNS", 0x79},
                                                        {"JL", 0x7C}, {"JG", 0x7F}};
  // Short jumps are two bytes ending at 0x102, so the displacements are 0x150 - 0x102 = 0x4E and
  // 0xF0 - 0x102 = -0x12.
  for (int target : {0x150, 0xF0}) {
    const std::string t = hex4(target);
    add("JMP " + t, {"EB", byte_text(target - 0x102)});
    // The near form is three bytes ending at 0x103. Its displacement 0x150 - 0x103 = 0x4D is given
    // low byte then high byte.
    add("JMP " + t, {"E9", byte_text(target - 0x103), byte_text((target - 0x103) >> 8)},
        {"JMP2", t, "", "", "", "", "JMP"});
    for (const auto& [mnemonic, opcode] : jcc)
      add(mnemonic + " " + t, {byte_text(opcode), byte_text(target - 0x102)});
  }
  return forms;
}

TEST_F(EngineTest, EveryFormShowsThe8088EncodingAndAdvancesIpByItsLength) {
  const std::vector<Form> forms = all_forms();
  for (const Form& form : forms) {
    SetUp();
    load({form.line}, "0200");
    // The address column lists both jump targets, so they are found when the addresses are indexed
    // again.
    f().Memo2.lines = {"0100", "0150", "00F0"};
    index_addresses(f());
    f().set(FieldId::e_b_l, "00");  // keep based addresses tidy
    const std::vector<TraceRow> trace = run_instruction();
    EXPECT_EQ(fetched_bytes(trace), form.bytes) << form.line.text;
    // Jumps are left out because their IP goes to the target rather than moving on by their
    // length.
    if (!form.line.text.starts_with("J")) {
      // IP minus 0100 must equal the byte count. For example, MOV AX,1234 is B8 34 12 and leaves
      // IP at 0103.
      EXPECT_EQ(to_int(text(FieldId::e_ip)) - 0x100, static_cast<int>(form.bytes.size()))
          << form.line.text;
    }
  }
}

}  // namespace
}  // namespace emu::test
