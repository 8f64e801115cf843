/*
 * Checks the names that fields and memory cells get for assistive tools. In both languages every
 * field gets a non-empty name that differs from its entry in kFieldNames, and no two fields share
 * a name; two names are checked word for word. Memory cells are named by a four-digit hex address.
 */
#include "machine/accessible_names.h"

#include <gtest/gtest.h>

#include <set>

namespace emu {
namespace {

// The set drops duplicates, so a size equal to kFieldCount means every field's name in that
// language is distinct.
TEST(AccessibleNames, EveryFieldHasADistinctNameInBothLanguagesNeverItsInternalName) {
  for (Language language : {Language::el, Language::en}) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
      const auto id = static_cast<FieldId>(i);
      const std::string name = accessible_name(id, language);
      EXPECT_FALSE(name.empty()) << kFieldNames[i];
      EXPECT_NE(name, kFieldNames[i]);
      names.insert(name);
    }
    EXPECT_EQ(names.size(), kFieldCount);
  }
  EXPECT_EQ(accessible_name(FieldId::e_a_h, Language::el), "AX, υψηλό byte");
  EXPECT_EQ(accessible_name(FieldId::Edit28, Language::en), "Flag register bit 14, unused");
}

TEST(AccessibleNames, MemoryCellsAreNamedByTheirAddressInHex) {
  EXPECT_EQ(memory_cell_name(0x10, Language::el), "Μνήμη 0010");
  // 0x10 comes out as "0010", padded to four digits.
  EXPECT_EQ(memory_cell_name(0xFFFF, Language::en), "Memory FFFF");
}

}  // namespace
}  // namespace emu
