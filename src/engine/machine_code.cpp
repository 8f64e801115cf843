#include "engine/machine_code.h"

#include "animation/narration.h"
#include "engine/class_registry.h"
#include "engine/sequencer.h"
#include "machine/hex.h"
#include "machine/instruction_forms.h"
#include "machine/labels.h"
#include "machine/machine.h"

namespace emu {

namespace {

bool is_memory(Operand o) { return o == Operand::mem || o == Operand::sized_mem; }

// What each byte of the row's instruction is, in order, as its form lays them out.
std::vector<ByteRole> layout(ClassId id, const InstrRow& row) {
  // Reached only with an id other than none, as machine_code returns early for none.
  const InstructionForm& form = *find_form(id);
  std::vector<ByteRole> roles{ByteRole::opcode};
  // The short form fetches no addressing byte, so no addressing role is listed for it.
  if (form.modrm != ModrmRule::none && !is_short_form(id, row))
    roles.push_back(ByteRole::addressing);
  // A memory operand brings a two-byte address, followed by form.displacement further bytes; a
  // memory operand with displacement 0 gives two displacement roles.
  const int address_bytes = is_memory(form.first) || is_memory(form.second) ? 2 : 0;
  roles.insert(roles.end(), static_cast<std::size_t>(address_bytes + form.displacement),
               ByteRole::displacement);
  // A sized immediate takes two bytes only when the size prefix column reads WO; any other prefix
  // gives one byte.
  const bool word = form.immediate == Immediate::word ||
                    (form.immediate == Immediate::sized && row[Column::size_prefix] == "WO");
  if (form.immediate != Immediate::none)
    roles.insert(roles.end(), word ? 2 : 1, ByteRole::immediate);
  return roles;
}

}  // namespace

std::vector<CodeByte> machine_code(const InstrRow& row, std::int32_t address) {
  std::vector<CodeByte> bytes;
  const ClassId id = class_id(row[Column::instr_class]);
  if (id == ClassId::none) return bytes;
  const std::vector<ByteRole> roles = layout(id, row);

  // The engine fetches the row on a scratch machine; the bytes are what its data bus shows.
  Machine scratch;
  NarrationLog narration;
  TForm1& f = scratch.form1;
  set_start_up_state(f);
  // The row sits in table slot 0 with one empty editor line, so the engine fetches it as the only
  // line; IP takes the address's low 16 bits (0x12345 gives 2345).
  f.instr_table[0] = row;
  f.Memo1.lines = {""};
  f.set(FieldId::e_ip, hex4(address & 0xFFFF));
  try {
    // Stops after 100 calls, once every role has a byte, or when the instruction ends; fetched
    // bytes beyond the layout are ignored.
    for (int call = 0; call < 100 && bytes.size() < roles.size(); ++call) {
      step_handler(scratch, narration);
      for (const NarratedStep& s : narration.call())
        if (s.kind == StepKind::fetch_byte && bytes.size() < roles.size())
          bytes.push_back({s.values[0], roles[bytes.size()]});
      // micro_step back at 0 means the instruction finished within this call.
      if (f.micro_step == 0) break;
    }
  } catch (const ConversionError&) {
    // Every byte is fetched before anything is read that could fail; nothing more to show.
  }
  return bytes;
}

std::vector<CodeByte> line_code(const TForm1& form, int line) {
  // A line outside the table, past the editor's lines, or whose address column is not a hex word
  // gives no bytes.
  if (line < 0 || line >= kTableRows || line >= form.Memo2.line_count()) return {};
  const std::string& address = form.Memo2.lines[static_cast<std::size_t>(line)];
  if (!is_hex_word(address)) return {};
  const InstrRow& row = form.instr_table[static_cast<std::size_t>(line)];
  // A data row's stored bytes are shown directly, as immediates, without running the engine.
  if (!row.data.empty()) {
    std::vector<CodeByte> bytes;
    for (std::uint8_t b : row.data)
      bytes.push_back({std::string(byte_text(b)), ByteRole::immediate});
    return bytes;
  }
  const ClassId id = class_id(row[Column::instr_class]);
  if (!holds_label(row, id)) return machine_code(row, to_int(address));
  // A label resolves when the column is drawn; the bytes it cannot give yet show as ??.
  InstrRow resolved = row;
  const LabelResolution result = resolve_labels(form, resolved, id, to_int(address));
  if (result.fault == LabelFault::none) return machine_code(resolved, to_int(address));
  for (Column c : {Column::op1, Column::op2})
    if (resolved[c] == result.name) resolved[c] = "0000";
  std::vector<CodeByte> bytes = machine_code(resolved, to_int(address));
  for (CodeByte& b : bytes)
    if (b.role == ByteRole::displacement) b.bus = "??";
  return bytes;
}

std::string code_text(const std::vector<CodeByte>& bytes) {
  std::string out;
  for (const CodeByte& b : bytes) {
    if (!out.empty()) out += ' ';
    // A one-digit bus text is padded, so "7" prints as 07.
    if (b.bus.size() < 2) out += std::string(2 - b.bus.size(), '0');
    out += b.bus;
  }
  return out;
}

namespace {

std::string two_digits(const std::string& bus) {
  return bus.size() < 2 ? std::string(2 - bus.size(), '0') + bus : bus;
}

// Most significant bit first: bits(5, 3) gives 101.
std::string bits(unsigned value, int width) {
  std::string out;
  for (int i = width - 1; i >= 0; --i) out += (value >> i) & 1 ? '1' : '0';
  return out;
}

std::string addressing_byte(const std::string& bus, Language language) {
  const unsigned b = static_cast<unsigned>(to_int(bus));
  // mod is the top two bits, reg the middle three, r/m the low three: 0x46 gives mod 01, reg 000,
  // r/m 110, which falls to base_only.
  const unsigned mod = b >> 6, reg = (b >> 3) & 7, rm = b & 7;
  const MessageKey meaning = mod == 3              ? MessageKey::code_rm_register
                             : mod == 0 && rm == 6 ? MessageKey::code_direct_address
                             : mod == 2            ? MessageKey::code_base_displacement
                                                   : MessageKey::code_base_only;
  return format_message(MessageKey::code_addressing, language,
                        {two_digits(bus), bits(mod, 2), bits(reg, 3), bits(rm, 3),
                         std::string(message_text(meaning, language))});
}

}  // namespace

std::string explain_code(const std::vector<CodeByte>& bytes, Language language) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size();) {
    const ByteRole role = bytes[i].role;
    std::size_t end = i;
    std::string group, value;  // the part's bytes low byte first, as in memory; its value
    // Gathers the run of equal roles from i; group keeps memory order, value prepends each byte,
    // so bytes 10 00 read as group "10 00" and value 0010.
    for (; end < bytes.size() && bytes[end].role == role; ++end) {
      group += (group.empty() ? "" : " ") + two_digits(bytes[end].bus);
      value.insert(0, two_digits(bytes[end].bus));
    }
    const std::string both = end - i > 1 ? group + " (" + value + ")" : group;
    if (!out.empty()) out += '\n';
    switch (role) {
      case ByteRole::opcode:
        out += format_message(MessageKey::code_opcode, language, {both});
        break;
      case ByteRole::addressing:
        // Only the run's first byte is explained as an addressing byte.
        out += addressing_byte(bytes[i].bus, language);
        break;
      case ByteRole::displacement:
        out += format_message(MessageKey::code_displacement, language, {both});
        break;
      case ByteRole::immediate:
        out += format_message(MessageKey::code_immediate, language, {both});
        break;
    }
    i = end;
  }
  return out;
}

}  // namespace emu
