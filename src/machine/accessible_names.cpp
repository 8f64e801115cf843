/*
 * Gives each field a Greek and an English screen-reader name from a fixed table, names the unused
 * flag register bits by their bit number, and names memory cells by their hex address.
 * accessible_name tries the named table first, then the unused bits, and returns an empty string
 * for any other field. memory_cell_name puts a language prefix before the digits hex4 gives.
 */
#include "machine/accessible_names.h"

#include "machine/hex.h"

namespace emu {

namespace {

// One row per field, with the Greek and English names side by side.
struct Name {
  FieldId id;
  const char* el;
  const char* en;
};

// clang-format off
constexpr Name kNames[] = {
    {FieldId::e_a_h, "AX, υψηλό byte", "AX, high byte"}, {FieldId::e_a_l, "AX, χαμηλό byte", "AX, low byte"},
    {FieldId::e_b_h, "BX, υψηλό byte", "BX, high byte"}, {FieldId::e_b_l, "BX, χαμηλό byte", "BX, low byte"},
    {FieldId::e_c_h, "CX, υψηλό byte", "CX, high byte"}, {FieldId::e_c_l, "CX, χαμηλό byte", "CX, low byte"},
    {FieldId::e_d_h, "DX, υψηλό byte", "DX, high byte"}, {FieldId::e_d_l, "DX, χαμηλό byte", "DX, low byte"},
    {FieldId::e_bp, "BP", "BP"}, {FieldId::e_si, "SI", "SI"}, {FieldId::e_sp, "SP", "SP"}, {FieldId::e_di, "DI", "DI"},
    {FieldId::e_es, "ES", "ES"}, {FieldId::e_cs, "CS", "CS"}, {FieldId::e_ss, "SS", "SS"}, {FieldId::e_ds, "DS", "DS"},
    {FieldId::e_ip, "IP, δείκτης εντολών", "IP, instruction pointer"},
    {FieldId::e_ir1, "IR1, καταχωρητής εντολής 1", "IR1, instruction register 1"},
    {FieldId::e_ir2, "IR2, καταχωρητής εντολής 2", "IR2, instruction register 2"},
    {FieldId::e_mar, "MAR, καταχωρητής διεύθυνσης μνήμης", "MAR, memory address register"},
    {FieldId::e_mdr, "MDR, καταχωρητής δεδομένων μνήμης", "MDR, memory data register"},
    {FieldId::e_ab, "Δίαυλος διευθύνσεων", "Address bus"}, {FieldId::e_db, "Δίαυλος δεδομένων", "Data bus"},
    {FieldId::e_ear, "EAR, ενεργός διεύθυνση", "EAR, effective address"},
    {FieldId::e_adr_h, "ADR, υψηλό byte", "ADR, high byte"}, {FieldId::e_adr_l, "ADR, χαμηλό byte", "ADR, low byte"},
    {FieldId::e_scr_h, "SCR, υψηλό byte", "SCR, high byte"}, {FieldId::e_scr_l, "SCR, χαμηλό byte", "SCR, low byte"},
    {FieldId::alu_in1, "ALU, πρώτη είσοδος", "ALU, first input"},
    {FieldId::alu_in2, "ALU, δεύτερη είσοδος", "ALU, second input"},
    {FieldId::alu_out, "ALU, έξοδος", "ALU, output"},
    {FieldId::overflow, "Σημαία υπερχείλισης", "Overflow flag"},
    {FieldId::direction, "Σημαία κατεύθυνσης", "Direction flag"},
    {FieldId::interupt, "Σημαία διακοπών", "Interrupt flag"},
    {FieldId::trace, "Σημαία παγίδευσης", "Trap flag"},
    {FieldId::sign, "Σημαία προσήμου", "Sign flag"},
    {FieldId::zero, "Σημαία μηδενός", "Zero flag"},
    {FieldId::auxiliary, "Σημαία βοηθητικού κρατουμένου", "Auxiliary carry flag"},
    {FieldId::parity, "Σημαία ισοτιμίας", "Parity flag"},
    {FieldId::carry, "Σημαία κρατουμένου", "Carry flag"},
};
// clang-format on

// The unused bits of the flag register, by bit.
struct UnusedBit {
  FieldId id;
  int bit;
};
// Each unused field with its bit. For example, Edit29 in English reads "Flag register bit 13,
// unused".
constexpr UnusedBit kUnusedBits[] = {{FieldId::Edit28, 14}, {FieldId::Edit29, 13},
                                     {FieldId::Edit30, 12}, {FieldId::Edit37, 5},
                                     {FieldId::Edit39, 3},  {FieldId::Edit41, 1}};

}  // namespace

// Linear searches. A field listed in both tables would get its kNames name, since kNames is
// searched first.
std::string accessible_name(FieldId id, Language language) {
  for (const Name& name : kNames)
    if (name.id == id) return language == Language::en ? name.en : name.el;
  for (const UnusedBit& unused : kUnusedBits)
    if (unused.id == id) {
      const std::string bit = std::to_string(unused.bit);
      return language == Language::en ? "Flag register bit " + bit + ", unused"
                                      : "Bit " + bit + " του καταχωρητή σημαιών, αχρησιμοποίητο";
    }
  // Fields in neither table get an empty name, so callers must expect an empty string.
  return std::string();
}

std::string memory_cell_name(int address, Language language) {
  // Only the prefix depends on the language; the address digits are the same in both.
  return (language == Language::en ? "Memory " : "Μνήμη ") + hex4(address);
}

}  // namespace emu
