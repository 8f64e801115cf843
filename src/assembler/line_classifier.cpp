#include "assembler/line_classifier.h"

#include <array>
#include <string>

#include "assembler/recognisers.h"
#include "machine/hex.h"

namespace emu {

namespace {

using std::string_view;

enum class Kind { byte_register, word_register, memory, sized_memory, hex_word, hex_byte };

struct Form {
  int number;
  Kind first;
  Kind second;
};

// The nine operand forms of MOV, SUB and ADD, in the order they are tested.
// clang-format off
constexpr std::array<Form, 9> kForms = {{
    {1, Kind::byte_register, Kind::memory},
    {2, Kind::word_register, Kind::memory},
    {3, Kind::memory,        Kind::word_register},
    {4, Kind::word_register, Kind::word_register},
    {5, Kind::sized_memory,  Kind::hex_word},
    {6, Kind::word_register, Kind::hex_word},
    {7, Kind::memory,        Kind::byte_register},
    {8, Kind::byte_register, Kind::byte_register},  // two different registers
    {9, Kind::byte_register, Kind::hex_byte},
}};
// clang-format on

struct Family {
  string_view mnemonic;
  string_view class_prefix;
  bool writes_mnemonic;
};

constexpr std::array<Family, 6> kFamilies = {{
    {"MOV", "MOV_", false},
    {"SUB", "SUB_", true},
    {"SBB", "SUB_", true},
    {"CMP", "SUB_", true},
    {"ADD", "ADD_", true},
    {"ADC", "ADD_", true},
}};

struct ConditionalJump {
  string_view mnemonic;
  string_view instr_class;
};

constexpr std::array<ConditionalJump, 11> kConditionalJumps = {{
    {"JE", "JE"},
    {"JZ", "JE"},
    {"JNE", "JNE"},
    {"JNZ", "JNE"},
    {"JL", "JL"},
    {"JNGE", "JL"},
    {"JG", "JG"},
    {"JB", "JB"},
    {"JA", "JA"},
    {"JS", "JS"},
    {"JNS", "JNS"},
}};

// A signed byte displacement counted from the end of a 2-byte jump.
constexpr std::int32_t kShortReachForward = 129;
constexpr std::int32_t kShortReachBackward = -126;

bool in_short_reach(std::int32_t target, std::int32_t address) {
  const std::int32_t d = target - address;
  return d >= kShortReachBackward && d <= kShortReachForward;
}

bool is_byte_register(string_view s) { return s == "AL" || is_reg8(s); }

// The engine has no datapath for ES, SS and DS, so they are refused with CS.
bool is_word_register(string_view s) {
  if (s == "ES" || s == "SS" || s == "DS") return false;
  return s == "AX" || is_reg16(s);
}

bool matches(Kind kind, string_view s) {
  switch (kind) {
    case Kind::byte_register:
      return is_byte_register(s);
    case Kind::word_register:
      return is_word_register(s);
    case Kind::memory:
      return is_memory_operand(s);
    case Kind::sized_memory:
      return is_sized_memory_operand(s);
    case Kind::hex_word:
      return is_hex_word(s);
    case Kind::hex_byte:
      return is_hex_byte(s);
  }
  return false;
}

std::string four_digits(string_view hex) { return hex4(to_int(hex)); }

void write_form(InstrRow& row, int form, string_view a, string_view b) {
  switch (form) {
    case 1:
    case 2: {
      const MemoryOperand source = split_memory_operand(b);
      row[operand1] = a;
      row[operand2] = four_digits(source.address);
      row[base2] = source.base;
      break;
    }
    case 3:
    case 7: {
      const MemoryOperand destination = split_memory_operand(a);
      row[operand1] = four_digits(destination.address);
      row[base1] = destination.base;
      row[operand2] = b;
      break;
    }
    case 5: {
      const MemoryOperand destination = split_memory_operand(a);
      row[operand1] = four_digits(destination.address);
      row[base1] = destination.base;
      row[size_prefix] = a.substr(0, 2);
      row[operand2] = row[size_prefix] == "WO" ? four_digits(b) : std::string(b);
      break;
    }
    case 4:
    case 8:
      row[operand1] = a;
      row[operand2] = b;
      break;
    case 6:
    case 9:
      row[operand1] = a;
      row[operand2] = four_digits(b);
      break;
  }
}

Classified accept(InstrRow row) {
  Classified result{Verdict::accepted, std::move(row), 0};
  result.length = row_length(result.row);
  return result;
}

Classified refuse(Verdict verdict) { return Classified{verdict, {}, 0}; }

Classified classify_family(const Family& family, string_view a, string_view b) {
  for (const Form& form : kForms) {
    if (!matches(form.first, a) || !matches(form.second, b)) continue;
    if (form.number == 8 && a == b) continue;
    if (form.number == 5 && a.substr(0, 2) == "BY" && b.size() > 2)
      return refuse(Verdict::immediate_too_long);
    InstrRow row{};
    row[instr_class] = std::string(family.class_prefix) + static_cast<char>('0' + form.number);
    write_form(row, form.number, a, b);
    if (family.writes_mnemonic) row[mnemonic] = family.mnemonic;
    return accept(std::move(row));
  }
  return refuse(Verdict::no_rule);
}

bool is_conditional_class(string_view c) {
  for (const ConditionalJump& jump : kConditionalJumps)
    if (jump.instr_class == c) return true;
  return false;
}

int family_length(char family, int form, const InstrRow& row) {
  const bool mov = family == 'M';
  switch (form) {
    case 1:
    case 2:
      if (!mov || !row[base2].empty()) return 4;
      return row[operand1] == "AL" || row[operand1] == "AX" ? 3 : 4;
    case 3:
    case 7:
      if (!mov || !row[base1].empty()) return 4;
      return row[operand2] == "AL" || row[operand2] == "AX" ? 3 : 4;
    case 4:
    case 8:
      return 2;
    case 5:
      return row[size_prefix] == "BY" ? 5 : 6;
    case 6:
      if (mov) return 3;
      return row[operand1] == "AX" ? 3 : 4;
    case 9:
      if (mov) return 2;
      return row[operand1] == "AL" ? 2 : 3;
  }
  return 0;
}

}  // namespace

LineParts split_line(string_view line) {
  const auto space = line.find(' ');
  const auto comma = line.find(',');
  if (space == string_view::npos) {
    if (comma != string_view::npos) return {};
    return {line, {}, {}};
  }
  LineParts parts{line.substr(0, space), {}, {}};
  if (comma == string_view::npos) {
    parts.first = line.substr(space + 1);
  } else {
    if (comma > space) parts.first = line.substr(space + 1, comma - space - 1);
    parts.second = line.substr(comma + 1);
  }
  return parts;
}

Classified classify_line(string_view line, std::int32_t address) {
  const LineParts parts = split_line(line);
  const string_view m = parts.mnemonic;
  const string_view a = parts.first;
  const bool has_comma = line.find(',') != string_view::npos;
  const bool has_space = line.find(' ') != string_view::npos;

  for (const Family& family : kFamilies)
    if (m == family.mnemonic) return classify_family(family, a, parts.second);

  if (!has_comma && is_hex_word(a)) {
    const std::int32_t target = to_int(a);
    if (m == "JMP") {
      InstrRow row{};
      row[instr_class] = in_short_reach(target, address) ? "JMP1" : "JMP2";
      row[operand1] = hex4(target);
      row[mnemonic] = m;
      return accept(std::move(row));
    }
    for (const ConditionalJump& jump : kConditionalJumps) {
      if (m != jump.mnemonic) continue;
      if (!in_short_reach(target, address)) return refuse(Verdict::out_of_reach);
      InstrRow row{};
      row[instr_class] = jump.instr_class;
      row[operand1] = hex4(target);
      row[mnemonic] = m;
      return accept(std::move(row));
    }
  }

  if (!has_comma && !has_space && (m == "CLC" || m == "STC" || m == "CMC")) {
    InstrRow row{};
    row[instr_class] = "CLC";
    row[mnemonic] = m;
    return accept(std::move(row));
  }

  if (!has_comma && (m == "INC" || m == "DEC")) {
    const char* form = is_word_register(a) ? "_1" : is_byte_register(a) ? "_2" : nullptr;
    if (form == nullptr) return refuse(Verdict::no_rule);
    InstrRow row{};
    row[instr_class] = std::string(m) + form;
    row[operand1] = a;
    row[mnemonic] = m;
    return accept(std::move(row));
  }

  return refuse(Verdict::no_rule);
}

int row_length(const InstrRow& row) {
  const string_view c = row[instr_class];
  if (c.size() == 5 && c[3] == '_' && c[4] >= '1' && c[4] <= '9' &&
      (c.starts_with("MOV") || c.starts_with("SUB") || c.starts_with("ADD")))
    return family_length(c[0], c[4] - '0', row);
  if (c == "JMP1") return 2;
  if (c == "JMP2") return 3;
  if (is_conditional_class(c)) return 2;
  if (c == "CLC" || c == "INC_1" || c == "DEC_1") return 1;
  if (c == "INC_2" || c == "DEC_2") return 2;
  return 0;
}

bool fit_jump(InstrRow& row, std::int32_t address) {
  const string_view c = row[instr_class];
  const bool jmp = c == "JMP1" || c == "JMP2";
  if (!jmp && !is_conditional_class(c)) return true;
  if (!is_hex_word(row[operand1])) return true;
  const bool short_reach = in_short_reach(to_int(row[operand1]), address);
  if (jmp) {
    row[instr_class] = short_reach ? "JMP1" : "JMP2";
    return true;
  }
  return short_reach;
}

}  // namespace emu
