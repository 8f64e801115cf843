/*
 * Checks the instruction help against the line classifier: each listed example must be accepted at
 * address 0x100, and the examples together must reach every ClassId from 1 to kClassIdCount − 1.
 */
#include "assembler/instruction_help.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assembler/line_classifier.h"
#include "machine/instruction_forms.h"

namespace emu {
namespace {

// A form the help drops leaves its class without an example.
TEST(InstructionHelp, ListsAnExampleOfEveryClassAndEveryExampleIsAccepted) {
  std::set<ClassId> covered;
  for (const HelpEntry& entry : instruction_help()) {
    for (const HelpForm& form : entry.forms) {
      SCOPED_TRACE(form.example);
      EXPECT_EQ(classify_line(form.example, 0x100).verdict, Verdict::accepted);
      covered.insert(class_id(form.instr_class));
    }
  }
  // Index 0 is skipped; only ids from 1 up need an example.
  for (std::size_t i = 1; i < kClassIdCount; ++i)
    EXPECT_TRUE(covered.count(static_cast<ClassId>(i))) << "class " << i << " has no example";
}

}  // namespace
}  // namespace emu
