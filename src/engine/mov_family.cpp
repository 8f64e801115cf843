// MOV_1 ... MOV_9: a byte or a word between registers, memory and immediates, one datapath
// transfer per step. MOV changes no flag.

#include <array>

#include "engine/families.h"
#include "engine/runs.h"
#include "engine/step_context.h"

namespace emu {

namespace {

using enum Column;
using K = StepKind;

// Step 10 of the memory forms: the addressing byte; the short form has none.
void modrm_unless_short(StepContext& ctx, const Step& s) {
  if (short_form(ctx, s)) return;
  ctx.set(F::e_db, form_modrm(ctx, s));
  animate(ctx, AnimationId::data_bus1);
}

// ---- MOV_5 immediates ----

bool word_size(const StepContext& c, const Step&) { return c.column(size_prefix) == "WO"; }
bool byte_size(const StepContext& c, const Step&) { return c.column(size_prefix) != "WO"; }

// BY: the immediate exactly as stored (one or two digits); WO: its low byte.
std::string_view mov5_first_byte(const StepContext& c, const Step& s) {
  return word_size(c, s) ? low_chars(c.column(op2)) : std::string_view(c.column(op2));
}

// ---- Register moves ----

// MOV_3: e_mdr := the low or the high byte of the register of column 3.
void register_half_to_mdr(StepContext& ctx, bool low) {
  const RegisterEntry* reg = column_register(ctx, op2);
  if (reg == nullptr) return;
  if (reg->low) {
    ctx.set(F::e_mdr, ctx.text(low ? *reg->low : reg->field));
  } else {
    const std::string& whole = ctx.text(reg->field);
    ctx.set(F::e_mdr, low ? low_chars(whole) : high_chars(whole));
  }
  set_slot(ctx, 1, reg->pair);
}
void register_low_to_mdr(StepContext& ctx, const Step&) { register_half_to_mdr(ctx, true); }
void register_high_to_mdr(StepContext& ctx, const Step&) { register_half_to_mdr(ctx, false); }

// MOV_7: e_mdr := the byte register of column 3.
void byte_register_to_mdr(StepContext& ctx, const Step&) {
  if (const RegisterEntry* reg = column_register(ctx, op2)) {
    ctx.set(F::e_mdr, ctx.text(reg->field));
    set_slot(ctx, 1, reg->pair);
  }
}

// MOV_4 and MOV_8: the register of column 1 := the register of column 3.
void register_to_register(StepContext& ctx, const Step&) {
  const RegisterEntry* source = column_register(ctx, op2);
  if (source == nullptr) return;
  set_slot(ctx, 1, source->pair);
  const std::string value = read_register(ctx.form, *source);
  if (const RegisterEntry* dest = column_register(ctx, op1)) {
    write_register(ctx, *dest, value);
    set_slot(ctx, 2, dest->pair);
  }
}

// ---- The tables ----

// clang-format off

// Steps 10-12 of the memory forms: the addressing byte, or (short form) straight on to the
// low address byte at 16 in this call.
constexpr std::array<Step, 3> modrm_or_short() {
  return {step(10, modrm_unless_short).when(short_form).now(16).otherwise_next(11)
              .is(K::no_addressing_byte, K::fetch_byte),
          move(11, F::e_db, F::e_mdr, "mdr1").guard().is(K::fetch_mdr),
          move(12, F::e_mdr, F::e_ir2, "ir2").is(K::modrm_to_ir2)};
}

constexpr auto kMov1 = join(
    opcode_fetch(),                                   // 1-6
    fetch_address(7),                                 // 7-9
    modrm_or_short(),                                 // 10-12
    disp_fetch(13, op2, {.guarded = {17}}),           // 13-24
    ea_calc(25, base2),                               // 25-29, no base: 30 next
    mem_read(30, {.guarded = {30}}),                  // 30-32
    reg_writeback_byte(33, op1));                     // "reg1", end
static_assert(well_formed(kMov1) && last_step(kMov1) == 33);

constexpr auto kMov2 = join(
    opcode_fetch(),
    fetch_address(7),
    modrm_or_short(),
    disp_fetch(13, op2),
    ea_calc(25, base2),
    mem_read(30, {.guarded = {30}}),                  // low byte
    move(33, F::e_mdr, F::e_scr_l, "scr_l").is(K::data_to_scr),
    next_byte_address(34, base2),                     // 34-36
    mem_read(37, {.guarded = {37}}),                  // high byte
    move(40, F::e_mdr, F::e_scr_h, "scr_h").is(K::data_to_scr),
    reg_writeback_word(41, op1));
static_assert(well_formed(kMov2) && last_step(kMov2) == 41);

constexpr auto kMov3 = join(
    opcode_fetch(),
    fetch_address(7),
    modrm_or_short(),
    disp_fetch(13, op1),
    step(25, register_low_to_mdr, "mdr2").is(K::mdr_from_register),
    move(26, F::e_mdr, F::e_scr_l, "scr_l").is(K::data_to_scr),
    step(27, register_high_to_mdr, "mdr2").is(K::mdr_from_register),
    move(28, F::e_mdr, F::e_scr_h, "scr_h").is(K::data_to_scr),
    ea_calc(29, base1),                               // no base: 34 next
    mem_write(34, F::e_scr_l, {.guarded = {34}}),     // 34-36
    next_byte_address(37, base1),                     // 37-39
    mem_write(40, F::e_scr_h, {.guarded = {40}, .ends = 42}));
static_assert(well_formed(kMov3) && last_step(kMov3) == 42);

// MOV_4 and MOV_8: a word or a byte register into another.
constexpr auto kRegisterMove = join(
    opcode_fetch(),
    modrm_fetch(),                                    // 7-12
    step(13, register_to_register, "reg2").end().is(K::register_from_register));
static_assert(well_formed(kRegisterMove) && last_step(kRegisterMove) == 13);

constexpr auto kMov5 = join(
    opcode_fetch(),
    modrm_fetch(),
    disp_fetch(13, op1),
    fetch_address(25),
    show(28, mov5_first_byte).is(K::fetch_byte),
    move(29, F::e_db, F::e_mdr, "mdr1").when(word_size).next(30).otherwise_next(37)
        .is(K::fetch_mdr),
    move(30, F::e_mdr, F::e_scr_l, "scr_l").guard().is(K::immediate_byte),
    fetch_address(31),
    show(34, column_high).on(op2).next(35).is(K::fetch_byte),
    move(35, F::e_db, F::e_mdr, "mdr1").guard().is(K::fetch_mdr),
    move(36, F::e_mdr, F::e_scr_h, "scr_h").is(K::immediate_byte),
    ea_calc(37, base1, {.guarded = {37}}),            // no base: 42 next
    mem_write(42, F::e_scr_l, {.guarded = {42},       // a byte stays in e_mdr
                               .branch = {.at = 42, .when = byte_size, .next = 50}}),
    next_byte_address(45, base1),
    mem_write(48, F::e_scr_h, {.guarded = {48, 50}, .ends = 50}));
static_assert(well_formed(kMov5) && last_step(kMov5) == 50);

constexpr auto kMov6 = join(
    opcode_fetch(),
    imm_fetch_word(7, op2),                           // 7-18
    reg_writeback_word(19, op1));
static_assert(well_formed(kMov6) && last_step(kMov6) == 19);

constexpr auto kMov7 = join(
    opcode_fetch(),
    fetch_address(7),
    modrm_or_short(),
    disp_fetch(13, op1),
    step(25, byte_register_to_mdr, "mdr2").is(K::mdr_from_register),
    ea_calc(26, base1),                               // no base: 31 next
    mem_write(31, {.guarded = {31}, .ends = 32}));
static_assert(well_formed(kMov7) && last_step(kMov7) == 32);

constexpr auto kMov9 = join(
    opcode_fetch(),
    fetch_address(7),
    show(10, column_low).on(op2).is(K::fetch_byte),
    move(11, F::e_db, F::e_mdr, "mdr1").is(K::fetch_mdr),
    reg_writeback_byte(12, op1));
static_assert(well_formed(kMov9) && last_step(kMov9) == 12);

// clang-format on

}  // namespace

NineClasses mov_family_tables() {
  return {kMov1, kMov2, kMov3, kRegisterMove, kMov5, kMov6, kMov7, kRegisterMove, kMov9};
}

}  // namespace emu
