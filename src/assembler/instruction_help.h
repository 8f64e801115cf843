#pragma once
// Instruction help, generated from the table of instruction forms: each mnemonic, its
// operand forms with an example each, and the flags it changes. Every example is put
// through the classifier, so the help cannot list a form that is refused.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "machine/messages.h"

namespace emu {

struct HelpForm {
  std::string operands;     // "r8,[a]", "AL,[a]" for a short form; empty for none
  std::string example;      // "MOV BL,[0010+SI]"
  std::string instr_class;  // the class the example is given ("MOV_1")
};

struct HelpEntry {
  std::string mnemonic;    // "JE / JZ": the mnemonics of one class together
  std::string_view flags;  // the flags it changes, "C Z S O"; empty for none
  std::vector<HelpForm> forms;
};

const std::vector<HelpEntry>& instruction_help();

// What a line may hold besides an instruction (labels, comments, ORG, DB, DW): texts of the
// message table, and a program that uses them all.
std::span<const MessageKey> syntax_help();
std::span<const std::string_view> example_program();

}  // namespace emu
