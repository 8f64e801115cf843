// Every row of every class names the kind of step it is; a row without one is refused by
// the table check.

#include <gtest/gtest.h>

#include "engine/class_registry.h"
#include "engine/runs.h"

namespace emu {
namespace {

constexpr auto kWithoutKind = join(fetch_address(1), step(4, increment_ip, "ip").end());
static_assert(!well_formed(kWithoutKind));
constexpr auto kWithKind =
    join(fetch_address(1), step(4, increment_ip, "ip").end().is(StepKind::ip_increment));
static_assert(well_formed(kWithKind));

TEST(StepTable, EveryRowOfEveryClassNamesItsKind) {
  for (std::size_t id = 1; id < kClassIdCount; ++id) {
    const ClassTable table = class_table(static_cast<ClassId>(id));
    ASSERT_FALSE(table.empty()) << class_text(static_cast<ClassId>(id));
    for (const Step& s : table)
      EXPECT_NE(s.kind, StepKind::none)
          << class_text(static_cast<ClassId>(id)) << " step " << s.number;
  }
}

}  // namespace
}  // namespace emu
