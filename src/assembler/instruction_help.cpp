#include "assembler/instruction_help.h"

#include <algorithm>
#include <span>

#include "assembler/line_classifier.h"
#include "machine/instruction_forms.h"

namespace emu {

namespace {

struct Sample {
  std::string_view operand;  // as the help writes it
  std::string_view typed;    // as the example types it
  bool accumulator = false;  // listed only where it makes the short form
};

// Examples of each kind of operand. Where the accumulator has a shorter encoding it comes
// first, so a form's short and long variants both get an example.
std::span<const Sample> samples(Operand kind) {
  static constexpr Sample kReg8[] = {{"AL", "AL", true}, {"r8", "BL"}, {"r8", "DH"}};
  static constexpr Sample kReg16[] = {{"AX", "AX", true}, {"r16", "CX"}, {"r16", "SI"}};
  static constexpr Sample kMem[] = {{"[a]", "[0010]"}, {"[a]", "[0010+SI]"}};
  static constexpr Sample kSized[] = {{"BY[a]", "BY[0010]"}, {"WO[a]", "WO[0010+BX]"}};
  static constexpr Sample kImm16[] = {{"imm16", "1234"}, {"imm16", "7"}};
  static constexpr Sample kImm8[] = {{"imm8", "7"}};
  static constexpr Sample kTarget[] = {{"a", "0102"}, {"a", "0400"}};
  static constexpr Sample kNone[] = {{"", ""}};
  static constexpr Sample kOne[] = {{"1", "1"}};
  static constexpr Sample kCl[] = {{"CL", "CL"}};
  switch (kind) {
    case Operand::reg8:
      return kReg8;
    case Operand::reg16:
      return kReg16;
    case Operand::mem:
      return kMem;
    case Operand::sized_mem:
      return kSized;
    case Operand::imm16:
      return kImm16;
    case Operand::imm8:
      return kImm8;
    case Operand::target:
      return kTarget;
    case Operand::one:
      return kOne;
    case Operand::cl:
      return kCl;
    case Operand::none:
      break;
  }
  return kNone;
}

std::string_view changed_flags(Family family, std::string_view mnemonic) {
  switch (family) {
    case Family::add:
    case Family::subtract:
      return "C Z S O A P";
    case Family::inc:
    case Family::dec:
      return "Z S O A P";
    case Family::flags:
      return "C";
    case Family::no_operands:
      return mnemonic == "POPF" ? "O D I T S Z A P C" : std::string_view{};
    case Family::logic:
    case Family::test:
      return "C=0 O=0 Z S P";
    case Family::negate:
      return "C Z S O A P";
    case Family::shift:
      return "C O (1 only); shifts: Z S P";
    case Family::multiply:
      return "C O";
    default:
      return {};
  }
}

// The forms one mnemonic's line can take: its family's, or the one class of a jump on a
// condition and of the flag instructions.
std::vector<HelpForm> forms_of(const Mnemonic& m) {
  std::vector<HelpForm> out;
  // A family's rows need not stand together in the table: a mnemonic of one class reads
  // its own row.
  const std::span<const InstructionForm> forms =
      m.jump_class != ClassId::none ? std::span(find_form(m.jump_class), 1)
                                    : family_forms(m.family);
  for (const InstructionForm& form : forms) {
    for (const Sample& a : samples(form.first)) {
      for (const Sample& b : samples(form.second)) {
        std::string line(m.text);
        if (!a.typed.empty()) line += " " + std::string(a.typed);
        if (!b.typed.empty()) line += "," + std::string(b.typed);
        const Classified c = classify_line(line, 0x100);
        if (c.verdict != Verdict::accepted || class_id(c.row[Column::instr_class]) != form.id)
          continue;
        if ((a.accumulator || b.accumulator) && !is_short_form(form.id, c.row)) continue;
        std::string operands(a.operand);
        if (!b.operand.empty()) operands += "," + std::string(b.operand);
        if (operands == "BY[a],imm16") operands = "BY[a],imm8";  // a byte takes two digits
        bool listed = false;
        for (const HelpForm& f : out)
          listed =
              listed || (f.operands == operands && f.instr_class == c.row[Column::instr_class]);
        if (!listed) out.push_back({operands, line, c.row[Column::instr_class]});
      }
    }
  }
  return out;
}

std::vector<HelpEntry> build() {
  std::vector<HelpEntry> help;
  for (const Mnemonic& m : mnemonics()) {
    // Mnemonics of the same class (JE and JZ, JB and JC) share one entry, the first's.
    if (m.jump_class != ClassId::none &&
        (m.family == Family::conditional_jump || m.family == Family::loop)) {
      const auto same = std::find_if(help.begin(), help.end(), [&](const HelpEntry& e) {
        return e.forms.front().instr_class == class_text(m.jump_class);
      });
      if (same != help.end()) {
        same->mnemonic += " / " + std::string(m.text);
        continue;
      }
    }
    HelpEntry entry{std::string(m.text), changed_flags(m.family, m.text), forms_of(m)};
    if (!entry.forms.empty()) help.push_back(std::move(entry));
  }
  return help;
}

}  // namespace

std::span<const MessageKey> syntax_help() {
  static constexpr MessageKey kTexts[] = {MessageKey::help_labels, MessageKey::help_comments,
                                          MessageKey::help_directives};
  return kTexts;
}

std::span<const std::string_view> example_program() {
  // Adds up a table of bytes into AL.
  static constexpr std::string_view kLines[] = {
      "; the sum of a table's bytes in AL",
      "START: MOV AL,0",
      "MOV BX,0",
      "MOV CL,4 ;bytes to add",
      "AGAIN: ADD AL,[TABLE+BX]",
      "INC BX",
      "DEC CL",
      "JNE AGAIN",
      "MOV [SUM],AL",
      "JMP DONE",
      "ORG 0200",
      "TABLE: DB 1,2,3,4",
      "SUM: DB 0",
      "DONE:",
  };
  return kLines;
}

const std::vector<HelpEntry>& instruction_help() {
  static const std::vector<HelpEntry> help = build();
  return help;
}

}  // namespace emu
