/*
 * Builds, before main, one fixed array with an entry for each class id, holding that class's step
 * table and an index from step number to table row. collect_tables copies each family's tables
 * into consecutive slots from the family's first id. index_steps then adds the step-number index.
 * The public lookups only read this array and never change it.
 */
#include "engine/class_registry.h"

#include <array>

#include "engine/families.h"

namespace emu {

namespace {

using Tables = std::array<ClassTable, kClassIdCount>;
using AllSteps = std::array<ClassSteps, kClassIdCount>;

// put writes a family's tables into slots first, first+1, and so on. This works only when the
// family's ids follow one another in ClassId order. For example, the nine add tables fill ADD_1
// through ADD_9.
Tables collect_tables() {
  Tables t{};
  const auto put = [&t](ClassId first, const auto& tables) {
    for (std::size_t i = 0; i < tables.size(); ++i)
      t[static_cast<std::size_t>(first) + i] = tables[i];
  };
  put(ClassId::MOV_1, mov_family_tables());
  put(ClassId::SUB_1, subtract_family_tables());
  put(ClassId::ADD_1, add_family_tables());
  // JMP1 and JMP2 share one table, so each gets its own copy of the same steps.
  t[static_cast<std::size_t>(ClassId::JMP1)] = jump_table();
  t[static_cast<std::size_t>(ClassId::JMP2)] = jump_table();
  put(ClassId::JE, conditional_jump_tables());
  t[static_cast<std::size_t>(ClassId::CLC)] = flag_instruction_table();
  put(ClassId::INC_1, inc_dec_tables());
  put(ClassId::JO, other_conditional_jump_tables());
  t[static_cast<std::size_t>(ClassId::NOP)] = nop_table();
  put(ClassId::PUSH_1, stack_tables());
  put(ClassId::CALL, procedure_tables());
  put(ClassId::LOOP, loop_tables());
  put(ClassId::AND_1, logic_family_tables());
  put(ClassId::TEST_1, logic_family_tables());  // TEST ends at its ALU step
  put(ClassId::NOT_1, not_neg_tables());
  put(ClassId::SHF_1, shift_tables());
  put(ClassId::MUL_1, mul_div_tables());
  return t;
}

// For each class it maps a step number to that step's row in the class table. For example, steps
// numbered 3 and 5 give row_of_step[3]=0 and row_of_step[5]=1, and every other entry stays kNoRow.
// If two rows share a number, the later row wins.
AllSteps index_steps(const Tables& tables) {
  AllSteps all{};
  for (std::size_t c = 0; c < tables.size(); ++c) {
    ClassSteps& entry = all[c];
    entry.steps = tables[c];
    entry.row_of_step.fill(ClassSteps::kNoRow);
    for (std::size_t i = 0; i < entry.steps.size(); ++i)
      entry.row_of_step[static_cast<std::size_t>(entry.steps[i].number)] =
          static_cast<std::uint8_t>(i);
  }
  return all;
}

// Made before main: the step handler reads it without a guard.
const AllSteps kAllSteps = index_steps(collect_tables());

}  // namespace

// Indexes by the raw id with no range check, so id must lie below kClassIdCount.
const ClassSteps& class_steps(ClassId id) { return kAllSteps[static_cast<std::size_t>(id)]; }

ClassTable class_table(ClassId id) { return class_steps(id).steps; }

// class_id turns the text into an id, and that id's table is returned.
ClassTable class_table(std::string_view class_name) { return class_table(class_id(class_name)); }

}  // namespace emu
