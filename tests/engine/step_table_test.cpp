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

// A loop goes back only in a later call and only while its test holds: a backward preset
// that is unconditional, runs in the same call or has a backward otherwise is refused.
bool always(const StepContext&, const Step&) { return true; }
constexpr Step ip_row(int n) { return step(n, increment_ip, "ip").is(StepKind::ip_increment); }
constexpr Step kEnd = ip_row(5).end().guard();
constexpr auto kLoop = join(fetch_address(1), ip_row(4).when(always).next(4), kEnd);
constexpr auto kBackToEarlierRow = join(fetch_address(1), ip_row(4).when(always).next(2), kEnd);
constexpr auto kUnconditionalBack = join(fetch_address(1), ip_row(4).next(4), kEnd);
constexpr auto kBackInTheSameCall = join(fetch_address(1), ip_row(4).when(always).now(4), kEnd);
constexpr auto kBackOtherwise =
    join(fetch_address(1), ip_row(4).when(always).next(4).otherwise_next(2), kEnd);
static_assert(well_formed(kLoop) && well_formed(kBackToEarlierRow));
static_assert(!well_formed(kUnconditionalBack) && !well_formed(kBackInTheSameCall) &&
              !well_formed(kBackOtherwise));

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
