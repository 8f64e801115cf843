// CALL and RET. CALL fetches its displacement like a near jump, pushes the address of the
// next instruction (IP, over the internal data bus) and jumps; RET pops IP. An address that
// is no line's ends the program there.

#include <algorithm>
#include <array>

#include "engine/families.h"
#include "engine/stack_runs.h"
#include "engine/step_context.h"
#include "machine/hex.h"

namespace emu {

namespace {

using enum Column;

// The row whose address IP holds; past the last line when no line has it.
void go_to_ip(StepContext& ctx) {
  const auto it = ctx.form.address_rows.find(ctx.text(F::e_ip));
  ctx.scratch.taken_jump_row = it != ctx.form.address_rows.end()
                                   ? it->second
                                   : std::max(ctx.form.Memo1.line_count(), ctx.row_index + 1);
}

// Target minus the next instruction's address; e_ab holds the address of the first
// displacement byte, two before the next instruction.
void displacement_low(StepContext& ctx, const Step&) {
  const Hex4 text = hex4_wrapped(to_int(ctx.column(op1)) - (std::int64_t{ctx.value(F::e_ab)} + 2));
  ctx.form.jump_disp_text = text;
  ctx.set(F::e_db, low_chars(text));
}

std::string_view displacement_high(const StepContext& ctx, const Step&) {
  return high_chars(ctx.form.jump_disp_text);
}

void ip_byte(StepContext& ctx, bool low) {
  const std::string& ip = ctx.text(F::e_ip);
  ctx.set(F::e_mdr, low ? low_chars(ip) : high_chars(ip));
  set_slot(ctx, 1, "ip");
}
void ip_low(StepContext& ctx, const Step&) { ip_byte(ctx, true); }
void ip_high(StepContext& ctx, const Step&) { ip_byte(ctx, false); }

void call_jump(StepContext& ctx, const Step&) {
  ctx.set(F::e_ip, hex4(to_int(ctx.column(op1)) & 0xFFFF));
  go_to_ip(ctx);
}

void return_to_scr(StepContext& ctx, const Step&) {
  ctx.set(F::e_ip, hex4(scratch_word(ctx) & 0xFFFF));
  set_slot(ctx, 1, "ip");
  go_to_ip(ctx);
}

constexpr auto named_ip(auto table) {
  for (Step& s : table)
    if (s.kind == K::mdr_from_pushed) s.constant = "IP";
  return table;
}

// clang-format off

constexpr auto kCall = named_ip(join(
    opcode_fetch(),                                    // 1-6: E8
    fetch_address(7),                                  // 7-9
    step(10, displacement_low, "data_bus1").is(K::fetch_byte),
    move(11, F::e_db, F::e_mdr, "mdr1").is(K::fetch_mdr),
    move(12, F::e_mdr, F::e_scr_l, "scr_l").is(K::immediate_byte),
    fetch_address(13),                                 // 13-15: IP now holds the return address
    show(16, displacement_high).is(K::fetch_byte),
    move(17, F::e_db, F::e_mdr, "mdr1").is(K::fetch_mdr),
    move(18, F::e_mdr, F::e_scr_h, "scr_h").is(K::immediate_byte),
    stack_push_address(19),                            // 19-23
    stack_write_byte(24, ip_low),                      // 24-26
    stack_high_address(27),                            // 27-28
    stack_write_byte(29, ip_high),                     // 29-31
    step(32, call_jump, "ip").end().is(K::jump_taken)));
static_assert(well_formed(kCall) && last_step(kCall) == 32);

constexpr auto kRet = join(
    opcode_fetch(),                                    // 1-6: C3
    stack_read(7),                                     // 7-19
    stack_release(20),                                 // 20-21
    step(22, return_to_scr, "reg1").end().is(K::ip_from_scr));
static_assert(well_formed(kRet) && last_step(kRet) == 22);

// clang-format on

}  // namespace

std::array<ClassTable, 2> procedure_tables() { return {kCall, kRet}; }

}  // namespace emu
