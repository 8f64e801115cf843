/*
 * Fetches assembled ADD, ADC, SUB, SBB and CMP lines through the engine and compares the bytes
 * shown on the data bus with the reference encoding. It covers register pairs, immediates to
 * registers, register-memory forms in both directions and immediates to memory, with every
 * register and every base or none.
 */
#include <span>
#include <string_view>
#include <vector>

#include "engine/add_subtract_paths.h"
#include "engine/reference_encoding.h"

namespace emu::test {
namespace {

namespace ref = reference;

constexpr std::string_view kReg8[] = {"AL", "AH", "BL", "BH", "CL", "CH", "DL", "DH"};
constexpr std::string_view kReg16[] = {"AX", "BX", "CX", "DX", "BP", "SI", "SP", "DI"};
constexpr std::string_view kBases[] = {"", "BX", "BP", "SI", "DI"};
constexpr std::string_view kSubtract[] = {"SUB", "SBB", "CMP"};
constexpr std::string_view kAdd[] = {"ADD", "ADC"};

// A memory operand at 0A30, with a base register or none.
std::string memory(std::string_view base) {
  return base.empty() ? "[0A30]" : "[0A30+" + std::string(base) + "]";
}

// Builds the assembler text "M A,B".
std::string line(std::string_view m, std::string_view a, std::string_view b) {
  return std::string(m) + " " + std::string(a) + "," + std::string(b);
}

class Encoding : public ArithmeticTest {
 protected:
  // The bytes the line shows on the data bus while it is fetched.
  std::vector<std::string> fetched(const std::string& text) {
    // Every check runs many lines in one fixture, so each fetch resets the line, the micro-step
    // and IP 0100 to start clean.
    f().current_line = 0;
    f().micro_step = 0;
    set(FieldId::e_ip, "0100");
    return fetched_bytes(run(text));
  }

  // Calls check once with each name in names.
  template <class Names>
  void each_mnemonic(const Names& names, auto&& check) {
    for (std::string_view m : names) check(m);
  }
  // Runs check over the three subtract mnemonics, then the two add ones.
  void each_mnemonic(auto&& check) {
    each_mnemonic(kSubtract, check);
    each_mnemonic(kAdd, check);
  }
};

TEST_F(Encoding, RegisterPairs) {
  each_mnemonic([&](std::string_view m) {
    const int base = ref::opcode_base(m);
    for (std::string_view a : kReg16)
      for (std::string_view b : kReg16) {
        // Word pairs use base+3, with the first operand in the reg field and the second in r/m,
        // AX,AX included.
        const std::vector<std::string> expected = {
            ref::byte_text(base + 3),
            ref::register_modrm(ref::register_code(a), ref::register_code(b))};
        EXPECT_EQ(fetched(line(m, a, b)), expected) << m << " " << a << "," << b;
      }
    for (std::string_view a : kReg8)
      for (std::string_view b : kReg8) {
        if (a == b) continue;  // refused by the assembler for bytes
        const std::vector<std::string> expected = {
            ref::byte_text(base + 2),
            ref::register_modrm(ref::register_code(a), ref::register_code(b))};
        EXPECT_EQ(fetched(line(m, a, b)), expected) << m << " " << a << "," << b;
      }
  });
}

TEST_F(Encoding, ImmediateToRegister) {
  each_mnemonic([&](std::string_view m) {
    const int base = ref::opcode_base(m);
    const int group = ref::group_field(m);
    for (std::string_view r : kReg8) {
      // AL takes the short form base+4 followed by the immediate; other byte registers take 80, an
      // addressing byte holding the group number, and then the immediate.
      const std::vector<std::string> expected =
          r == "AL" ? std::vector<std::string>{ref::byte_text(base + 4), "12"}
                    : std::vector<std::string>{
                          "80", ref::register_modrm(group, ref::register_code(r)), "12"};
      EXPECT_EQ(fetched(line(m, r, "12")), expected) << m << " " << r;
    }
    for (std::string_view r : kReg16) {
      const std::vector<std::string> expected =
          r == "AX" ? std::vector<std::string>{ref::byte_text(base + 5), "34", "12"}
                    : std::vector<std::string>{
                          "81", ref::register_modrm(group, ref::register_code(r)), "34", "12"};
      EXPECT_EQ(fetched(line(m, r, "1234")), expected) << m << " " << r;
    }
  });
}

TEST_F(Encoding, RegisterAndMemory) {
  struct Form {
    int number;
    int opcode_offset;
    bool word;
    bool register_first;
  };
  // Each form gives the class number, the offset from the mnemonic's opcode base, word or byte
  // registers, and whether the register is the first operand.
  const Form forms[] = {
      {1, 2, false, true}, {2, 3, true, true}, {3, 1, true, false}, {7, 0, false, false}};
  each_mnemonic([&](std::string_view m) {
    for (const Form& form : forms)
      for (std::string_view r : form.word ? std::span<const std::string_view>(kReg16)
                                          : std::span<const std::string_view>(kReg8))
        for (std::string_view b : kBases) {
          const std::string reg(r);
          const std::string text =
              form.register_first ? line(m, reg, memory(b)) : line(m, memory(b), reg);
          // The displacement 0A30 follows the addressing byte low byte first, as 30 then 0A; an
          // empty base gives the direct addressing byte.
          const std::vector<std::string> expected = {
              ref::byte_text(ref::opcode_base(m) + form.opcode_offset),
              ref::memory_modrm(ref::register_code(r), b), "30", "0A"};
          EXPECT_EQ(fetched(text), expected) << m << "_" << form.number << " " << r << " " << b;
        }
  });
}

// A word operand with an immediate shows 81 and its two immediate bytes, also for small
// immediates, since 83 would take one sign-extended byte.
TEST_F(Encoding, ImmediateToMemory) {
  each_mnemonic([&](std::string_view m) {
    const int group = ref::group_field(m);
    for (std::string_view b : kBases) {
      const std::string base(b);
      EXPECT_EQ(fetched(line(m, "BY" + memory(b), "7F")),
                (std::vector<std::string>{"80", ref::memory_modrm(group, b), "30", "0A", "7F"}))
          << m << " BY " << b;
      // substr(2) gives the low byte, which is expected first, and substr(0, 2) the high byte
      // after it.
      for (const char* imm : {"0005", "007F", "0080", "1234"}) {
        const std::string immediate(imm);
        EXPECT_EQ(fetched(line(m, "WO" + memory(b), immediate)),
                  (std::vector<std::string>{"81", ref::memory_modrm(group, b), "30", "0A",
                                            immediate.substr(2), immediate.substr(0, 2)}))
            << m << " WO " << b << " " << imm;
      }
    }
  });
}

}  // namespace
}  // namespace emu::test
