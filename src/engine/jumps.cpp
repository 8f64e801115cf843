// JMP1, JMP2 and the jumps on every condition. A jump is fetched byte by byte like any
// instruction; a taken one loads e_ip with its target and moves the program to the row
// whose address is the target.

#include <algorithm>
#include <optional>

#include "engine/families.h"
#include "engine/jump_steps.h"
#include "engine/runs.h"
#include "engine/step_context.h"

namespace emu {

namespace {

using enum Column;
using K = StepKind;

// The last line of the address column that holds the target; the search covers the whole
// column, at most the table's rows, including the address after the program.
std::optional<int> find_target(const StepContext& ctx) {
  // The target is looked up by its text as column 1 holds it; an empty column finds nothing.
  const std::string& target = ctx.column(op1);
  if (target.empty()) return std::nullopt;
  const auto it = ctx.form.address_rows.find(target);
  if (it == ctx.form.address_rows.end()) return std::nullopt;
  return it->second;
}

// JMP1 and JMP2 share one table; this test picks where each one takes its target and ends.
bool is_short_jump(const StepContext& ctx) { return ctx.class_id == ClassId::JMP1; }

// Target minus the next instruction's address, as four digits (negative from 10000 down).
void show_displacement(StepContext& ctx, std::int64_t next_address) {
  // The difference is shown as four digits: a target of 0100 with the next address 0110 gives
  // FFF0, and e_db takes its low F0.
  const Hex4 text = hex4_wrapped(to_int(ctx.column(op1)) - next_address);
  ctx.form.jump_disp_text = text;
  ctx.set(F::e_db, low_chars(text));
}

// ---- JMP1 and JMP2 ----

void short_jump_ip(StepContext& ctx, const Step& s) {
  // Only JMP1 with a known target loads e_ip at step 9; JMP2 moves past its first displacement
  // byte here.
  if (is_short_jump(ctx)) {
    if (find_target(ctx)) {
      ctx.set(F::e_ip, ctx.column(op1));
      return;
    }
  }
  increment_ip(ctx, s);
}

void jump_displacement(StepContext& ctx, const Step&) {
  // e_ab holds the first displacement byte's address, so the next instruction is one byte on for
  // JMP1 and two on for JMP2: JMP2 at 0100 has e_ab 0101 and next 0103.
  show_displacement(ctx, std::int64_t{ctx.value(F::e_ab)} + (is_short_jump(ctx) ? 1 : 2));
}

bool target_found(const StepContext& ctx, const Step&) { return find_target(ctx).has_value(); }
bool short_jump_found(const StepContext& ctx, const Step& s) {
  return is_short_jump(ctx) && target_found(ctx, s);
}

void take_if_found(StepContext& ctx) { ctx.scratch.taken_jump_row = find_target(ctx); }

// JMP1 ends its instruction here. JMP2 has only latched the first byte and goes on to fetch the
// second.
void short_jump_end(StepContext& ctx, const Step&) {
  ctx.set(F::e_mdr, ctx.text(F::e_db));
  if (!is_short_jump(ctx)) return;
  take_if_found(ctx);
  instr_end(ctx);
}

void near_jump_ip(StepContext& ctx, const Step& s) {
  if (find_target(ctx))
    ctx.set(F::e_ip, ctx.column(op1));
  else
    increment_ip(ctx, s);
}

// Step 16 shows the high digits of the displacement worked out at step 10.
std::string_view displacement_high(const StepContext& c, const Step&) {
  return high_chars(c.form.jump_disp_text);
}

// The taken row is stored only where the target exists; otherwise the program goes on to the next
// row.
void near_jump_end(StepContext& ctx, const Step&) {
  ctx.set(F::e_scr_h, ctx.text(F::e_mdr));
  take_if_found(ctx);
}

// ---- Conditions on the flag texts ----

bool flag_is(const StepContext& c, FieldId flag, char v) {
  // Only a one-character text matches, so with a flag text such as "" both JE and JNE fail.
  const std::string& t = c.text(flag);
  return t.size() == 1 && t[0] == v;
}

bool je(const StepContext& c, const Step&) { return flag_is(c, F::zero, '1'); }
bool jne(const StepContext& c, const Step&) { return flag_is(c, F::zero, '0'); }
bool jb(const StepContext& c, const Step&) { return flag_is(c, F::carry, '1'); }
bool ja(const StepContext& c, const Step&) {
  return flag_is(c, F::carry, '0') && flag_is(c, F::zero, '0');
}
bool js(const StepContext& c, const Step&) { return flag_is(c, F::sign, '1'); }
bool jns(const StepContext& c, const Step&) { return flag_is(c, F::sign, '0'); }
// These compare whole texts, so a cleaner flag text can differ from a padded one that has the same
// value.
bool jl(const StepContext& c, const Step&) { return c.text(F::overflow) != c.text(F::sign); }
bool jg(const StepContext& c, const Step&) {
  return flag_is(c, F::zero, '0') && c.text(F::overflow) == c.text(F::sign);
}

bool jo(const StepContext& c, const Step&) { return flag_is(c, F::overflow, '1'); }
bool jno(const StepContext& c, const Step&) { return flag_is(c, F::overflow, '0'); }
bool jae(const StepContext& c, const Step&) { return flag_is(c, F::carry, '0'); }
bool jbe(const StepContext& c, const Step&) {
  return flag_is(c, F::carry, '1') || flag_is(c, F::zero, '1');
}
bool jp(const StepContext& c, const Step&) { return flag_is(c, F::parity, '1'); }
bool jnp(const StepContext& c, const Step&) { return flag_is(c, F::parity, '0'); }
bool jge(const StepContext& c, const Step&) { return c.text(F::overflow) == c.text(F::sign); }
bool jle(const StepContext& c, const Step&) {
  return flag_is(c, F::zero, '1') || c.text(F::overflow) != c.text(F::sign);
}

// clang-format off

constexpr auto kJump = join(
    opcode_fetch(),                                  // 1-6: "EB" or "E9"
    move(7, F::e_ip, F::e_mar, "mar1").is(K::byte_address),
    move(8, F::e_mar, F::e_ab, "address_bus").is(K::fetch_address_bus),
    step(9, short_jump_ip, "ip").when(short_jump_found)  // JMP1 loads the target here
        .is(K::jump_taken, K::ip_increment),
    step(10, jump_displacement, "data_bus1").is(K::fetch_byte),
    step(11, short_jump_end, "mdr1").is(K::fetch_mdr),  // JMP1 ends here
    move(12, F::e_mdr, F::e_scr_l, "scr_l").is(K::immediate_byte),
    move(13, F::e_ip, F::e_mar, "mar1").is(K::byte_address),
    move(14, F::e_mar, F::e_ab, "address_bus").is(K::fetch_address_bus),
    step(15, near_jump_ip, "ip").when(target_found).is(K::jump_taken, K::ip_increment),
    show(16, displacement_high).is(K::fetch_byte),
    move(17, F::e_db, F::e_mdr, "mdr1").is(K::fetch_mdr),
    step(18, near_jump_end, "scr_h").end().is(K::immediate_byte));
static_assert(well_formed(kJump) && last_step(kJump) == 18);

constexpr auto conditional_jump(StepTest condition) {
  // Six opcode steps plus five jump steps make eleven, as the static_asserts check.
  return join(opcode_fetch(), conditional_jump_steps(7, condition));
}

constexpr auto kJe = conditional_jump(je);
constexpr auto kJne = conditional_jump(jne);
constexpr auto kJb = conditional_jump(jb);
constexpr auto kJa = conditional_jump(ja);
constexpr auto kJs = conditional_jump(js);
constexpr auto kJns = conditional_jump(jns);
constexpr auto kJl = conditional_jump(jl);
constexpr auto kJg = conditional_jump(jg);
static_assert(well_formed(kJe) && well_formed(kJne) && well_formed(kJb) && well_formed(kJa) &&
              well_formed(kJs) && well_formed(kJns) && well_formed(kJl) && well_formed(kJg) &&
              last_step(kJe) == 11);

constexpr auto kJo = conditional_jump(jo);
constexpr auto kJno = conditional_jump(jno);
constexpr auto kJae = conditional_jump(jae);
constexpr auto kJbe = conditional_jump(jbe);
constexpr auto kJp = conditional_jump(jp);
constexpr auto kJnp = conditional_jump(jnp);
constexpr auto kJge = conditional_jump(jge);
constexpr auto kJle = conditional_jump(jle);
static_assert(well_formed(kJo) && well_formed(kJle) && last_step(kJo) == 11);

// clang-format on

}  // namespace

// ---- Jumps on a condition: the row's test is the condition ----

void conditional_jump_ip(StepContext& ctx, const Step& s) {
  // At this step e_ip points at the displacement byte, so the next instruction is one past it.
  ctx.form.jump_next_address = ctx.value(F::e_ip) + 1;
  if (s.test(ctx, s) && find_target(ctx))
    ctx.set(F::e_ip, ctx.column(op1));
  else
    increment_ip(ctx, s);
}

void conditional_displacement(StepContext& ctx, const Step&) {
  show_displacement(ctx, ctx.form.jump_next_address);
}

// The flags are read again here: they may have been edited since step 9.
void conditional_jump_end(StepContext& ctx, const Step& s) {
  // The condition is tested again here because the flags may have changed since step 9.
  const auto row = find_target(ctx);
  ctx.set(F::e_mdr, ctx.text(F::e_db));
  if (s.test(ctx, s) && row) ctx.scratch.taken_jump_row = *row;
}

ClassTable jump_table() { return kJump; }

// The order JE, JNE, JB, JA, JS, JNS, JL, JG must match the order the caller expects.
std::array<ClassTable, 8> conditional_jump_tables() {
  return {kJe, kJne, kJb, kJa, kJs, kJns, kJl, kJg};
}

std::array<ClassTable, 8> other_conditional_jump_tables() {
  return {kJo, kJno, kJae, kJbe, kJp, kJnp, kJge, kJle};
}

}  // namespace emu
