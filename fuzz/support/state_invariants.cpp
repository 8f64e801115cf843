/*
 * Checks the texts that the main window and the memory grid show against width rules, using its
 * own is_hex_text rather than the core's parsing. check_state collects the three parts from the
 * emulator: the fields of form1, the memory cells' non-byte texts, and column 0 of the grid. Every
 * failed check names the field, cell or row and quotes the offending text.
 */
#include "support/state_invariants.h"

#include "support/fuzz_check.h"

namespace emu::fuzz {

namespace {

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string field_detail(FieldId id, std::string_view text) {
  return std::string(field_name(id)) + " = " + quoted(text);
}

// Called only after is_hex_text has passed for the same text (the && short-circuits), so stoi
// always receives one to four valid hex digits.
int hex_value(const std::string& text) { return std::stoi(text, nullptr, 16); }

}  // namespace

// Lower-case digits fail: for two digits "0A" passes and "0a" does not; a wrong length fails at
// once.
bool is_hex_text(std::string_view text, std::size_t digits) {
  if (text.size() != digits) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

void check_fields(const TForm1& form) {
  const auto text = [&](FieldId id) -> std::string_view { return form.text(id); };
  // The first eight register fields are byte-wide and take two digits; the rest take four, so the
  // check depends on kRegisterFields keeping that order.
  for (std::size_t i = 0; i < kRegisterFields.size(); ++i) {
    const FieldId id = kRegisterFields[i];
    EMU_FUZZ_CHECK(is_hex_text(text(id), i < 8 ? 2 : 4), field_detail(id, text(id)));
  }
  // The ALU writes six flags and POPF all nine.
  for (FieldId id : {FieldId::overflow, FieldId::direction, FieldId::interupt, FieldId::trace,
                     FieldId::sign, FieldId::zero, FieldId::auxiliary, FieldId::parity,
                     FieldId::carry})
    EMU_FUZZ_CHECK(text(id) == "0" || text(id) == "1", field_detail(id, text(id)));
  // Address registers and the address bus never show a fifth digit.
  for (FieldId id : {FieldId::e_mar, FieldId::e_ab, FieldId::e_ear})
    EMU_FUZZ_CHECK(text(id).empty() || is_hex_text(text(id), 4), field_detail(id, text(id)));
}

// Only one-digit texts may pass besides two-digit ones, and only when the rules allow it; any
// other text, such as "" or "123", always fails.
void check_memory(const MemoryCells& memory, StateRules rules) {
  // A cell that holds a byte always shows two hex digits; only the other texts can be wrong.
  for (const auto& [address, text] : memory.other_texts()) {
    EMU_FUZZ_CHECK(is_hex_text(text, 2) || (rules.one_digit_cells && is_hex_text(text, 1)),
                   "memory cell " + std::to_string(address) + " = " + quoted(text));
  }
}

void check_grid_addresses(const GridAddresses& addresses) {
  // Row 0 is the header, so the addresses start at row 1.
  const std::string& first = addresses[1];
  // At most FF10, so that the last row still fits below FFFF.
  EMU_FUZZ_CHECK(is_hex_text(first, 4) && hex_value(first) <= 0xFF10,
                 "first grid row address " + quoted(first));
  for (int r = 2; r < kGridRows; ++r) {
    const std::string& address = addresses[r];
    // Each row is measured from the first, not from its neighbour: with the first row at 0100, row
    // 3 must read 0120.
    EMU_FUZZ_CHECK(is_hex_text(address, 4) && hex_value(address) == hex_value(first) + 16 * (r - 1),
                   "grid row " + std::to_string(r) + " address " + quoted(address) +
                       " after first row " + quoted(first));
  }
}

void check_state(const Emulator& emu, StateRules rules) {
  check_fields(emu.machine.form1);
  check_memory(emu.machine.form3.memory_cells, rules);
  GridAddresses addresses;
  // The header cell is copied too but never checked.
  for (int r = 0; r < kGridRows; ++r) addresses[r] = emu.machine.form3.grid[r][0];
  check_grid_addresses(addresses);
}

}  // namespace emu::fuzz
