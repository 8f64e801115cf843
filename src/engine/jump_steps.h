#pragma once
// The steps after the opcode of a jump on a condition, shared by the conditional jumps and
// the loops: IP takes the target while the displacement is still to be fetched.

#include <array>

#include "engine/runs.h"

namespace emu {

// IP := the target when the row's test holds (and its row exists), else IP + 1.
void conditional_jump_ip(StepContext& ctx, const Step& s);
// The displacement byte on the data bus.
void conditional_displacement(StepContext& ctx, const Step& s);
// MDR := the displacement; a taken jump goes to the target's row.
void conditional_jump_end(StepContext& ctx, const Step& s);

// clang-format off
// k..k+4: the displacement byte's address, IP, the byte, MDR; the last row ends.
constexpr std::array<Step, 5> conditional_jump_steps(int k, StepTest condition) {
  return {
      move(k, F::e_ip, F::e_mar, "mar1").is(K::byte_address),
      move(k + 1, F::e_mar, F::e_ab, "address_bus").is(K::fetch_address_bus),
      step(k + 2, conditional_jump_ip, "ip").when(condition).is(K::condition_true, K::condition_false),
      step(k + 3, conditional_displacement, "data_bus1").is(K::fetch_byte),
      step(k + 4, conditional_jump_end, "mdr1").when(condition).end().is(K::jump_done, K::fetch_mdr)};
}
// clang-format on

}  // namespace emu
