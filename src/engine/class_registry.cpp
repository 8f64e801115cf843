#include "engine/class_registry.h"

#include <array>

#include "engine/families.h"

namespace emu {

namespace {

using Tables = std::array<ClassTable, kClassIdCount>;

Tables collect_tables() {
  Tables t{};
  const auto put = [&t](ClassId first, const auto& tables) {
    for (std::size_t i = 0; i < tables.size(); ++i)
      t[static_cast<std::size_t>(first) + i] = tables[i];
  };
  put(ClassId::MOV_1, mov_family_tables());
  put(ClassId::SUB_1, subtract_family_tables());
  put(ClassId::ADD_1, add_family_tables());
  t[static_cast<std::size_t>(ClassId::JMP1)] = jump_table();
  t[static_cast<std::size_t>(ClassId::JMP2)] = jump_table();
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

ClassTable class_table(ClassId id) { return tables()[static_cast<std::size_t>(id)]; }

ClassTable class_table(std::string_view class_name) { return class_table(class_id(class_name)); }

}  // namespace emu
