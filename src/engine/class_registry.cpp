#include "engine/class_registry.h"

#include <array>

#include "engine/families.h"

namespace emu {

namespace {

constexpr std::optional<ClassId> numbered(std::string_view family, char digit) {
  if (digit < '1' || digit > '9') return std::nullopt;
  const int k = digit - '1';
  int first = 0;
  if (family == "MOV")
    first = static_cast<int>(ClassId::MOV_1);
  else if (family == "SUB")
    first = static_cast<int>(ClassId::SUB_1);
  else if (family == "ADD")
    first = static_cast<int>(ClassId::ADD_1);
  else if (family == "INC" && k < 2)
    first = static_cast<int>(ClassId::INC_1);
  else if (family == "DEC" && k < 2)
    first = static_cast<int>(ClassId::DEC_1);
  else
    return std::nullopt;
  return static_cast<ClassId>(first + k);
}

using Tables = std::array<ClassTable, kClassCount>;

Tables collect_tables() {
  Tables t{};
  const auto put = [&t](ClassId first, const auto& tables) {
    for (std::size_t i = 0; i < tables.size(); ++i)
      t[static_cast<std::size_t>(first) + i] = tables[i];
  };
  put(ClassId::MOV_1, mov_family_tables());
  put(ClassId::SUB_1, subtract_family_tables());
  put(ClassId::ADD_1, add_family_tables());
  t[static_cast<std::size_t>(ClassId::JMP)] = jump_table();
  put(ClassId::JE, conditional_jump_tables());
  t[static_cast<std::size_t>(ClassId::CLC)] = flag_instruction_table();
  put(ClassId::INC_1, inc_dec_tables());
  return t;
}

const Tables& tables() {
  static const Tables t = collect_tables();
  return t;
}

}  // namespace

// A switch on length and letters: the hot path never compares against every name.
std::optional<ClassId> classify(std::string_view n) {
  switch (n.size()) {
    case 2:
      if (n[0] != 'J') return std::nullopt;
      switch (n[1]) {
        case 'E':
          return ClassId::JE;
        case 'B':
          return ClassId::JB;
        case 'A':
          return ClassId::JA;
        case 'S':
          return ClassId::JS;
        case 'L':
          return ClassId::JL;
        case 'G':
          return ClassId::JG;
        default:
          return std::nullopt;
      }
    case 3:
      if (n == "JNE") return ClassId::JNE;
      if (n == "JNS") return ClassId::JNS;
      if (n == "CLC") return ClassId::CLC;
      return std::nullopt;
    case 4:
      if (n == "JMP1" || n == "JMP2") return ClassId::JMP;
      return std::nullopt;
    case 5:
      if (n[3] != '_') return std::nullopt;
      return numbered(n.substr(0, 3), n[4]);
    default:
      return std::nullopt;
  }
}

ClassTable class_table(ClassId id) { return tables()[static_cast<std::size_t>(id)]; }

ClassTable class_table(std::string_view class_name) {
  const auto id = classify(class_name);
  return id ? class_table(*id) : ClassTable{};
}

}  // namespace emu
