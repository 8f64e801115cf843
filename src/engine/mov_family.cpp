// MOV_1 ... MOV_9: a byte or a word between registers, memory and immediates, one datapath
// transfer per step. MOV changes no flag.

#include <array>

#include "engine/families.h"
#include "engine/runs.h"
#include "engine/step_context.h"

namespace emu {

namespace {

constexpr int c1 = Column::operand1;
constexpr int c2 = Column::base1;
constexpr int c3 = Column::operand2;
constexpr int c4 = Column::base2;
constexpr int c5 = Column::size_prefix;

// Step 10 of the memory forms: the addressing byte; the short form has none.
void modrm_unless_short(StepContext& ctx, const Step& s) {
  if (short_form(ctx, s)) return;
  ctx.set(F::e_db, form_modrm(ctx, s));
  animate(ctx, "data_bus1");
}

// ---- MOV_5 immediates ----

bool word_size(const StepContext& c, const Step&) { return c.column(c5) == "WO"; }
bool byte_size(const StepContext& c, const Step&) { return c.column(c5) != "WO"; }

// BY: the immediate exactly as stored (one or two digits); WO: its low byte.
std::string_view mov5_first_byte(const StepContext& c, const Step& s) {
  return word_size(c, s) ? low_chars(c.column(c3)) : std::string_view(c.column(c3));
}

// ---- Register moves ----

// MOV_3: e_mdr := the low (s.text "low") or high byte of the register of column 3.
void register_byte_to_mdr(StepContext& ctx, const Step& s) {
  const RegisterEntry* reg = column_register(ctx, c3);
  if (reg == nullptr) return;
  if (reg->low) {
    ctx.form.set(F::e_mdr, ctx.text(s.text == "low" ? *reg->low : reg->field));
  } else {
    const std::string& whole = ctx.text(reg->field);
    ctx.set(F::e_mdr, s.text == "low" ? low_chars(whole) : high_chars(whole));
  }
  set_slot(ctx, 1, reg->pair);
}

// MOV_7: e_mdr := the byte register of column 3.
void byte_register_to_mdr(StepContext& ctx, const Step&) {
  if (const RegisterEntry* reg = column_register(ctx, c3)) {
    ctx.form.set(F::e_mdr, ctx.text(reg->field));
    set_slot(ctx, 1, reg->pair);
  }
}

// MOV_4 and MOV_8: the register of column 1 := the register of column 3.
void register_to_register(StepContext& ctx, const Step&) {
  const RegisterEntry* source = column_register(ctx, c3);
  if (source == nullptr) return;
  set_slot(ctx, 1, source->pair);
  const std::string value = read_register(ctx.form, *source);
  if (const RegisterEntry* dest = column_register(ctx, c1)) {
    write_register(ctx.form, *dest, value);
    set_slot(ctx, 2, dest->pair);
  }
}

// ---- The tables ----

// clang-format off

// Steps 10-12 of the memory forms: the addressing byte, or (short form) straight on to the
// low address byte at 16 in this call.
constexpr std::array<Step, 3> modrm_or_short() {
  return {step(10, modrm_unless_short).when(short_form).now(16).otherwise_next(11),
          move(11, F::e_db, F::e_mdr, "mdr1").guard(),
          move(12, F::e_mdr, F::e_ir2, "ir2")};
}

constexpr auto kMov1 = join(
    opcode_fetch(),                 // 1-6
    fetch_address(7),                          // 7-9
    modrm_or_short(),    // 10-12
    guard_at(disp_fetch(13, c3), 17),          // 13-24
    ea_calc(25, c4),                           // 25-29, no base: 30 next
    guard_at(mem_read(30), 30),                // 30-32
    reg_writeback_byte(33, c1));               // "reg1", end
static_assert(well_formed(kMov1) && last_step(kMov1) == 33);

constexpr auto kMov2 = join(
    opcode_fetch(),
    fetch_address(7),
    modrm_or_short(),
    disp_fetch(13, c3),
    ea_calc(25, c4),
    guard_at(mem_read(30), 30),                // low byte
    move(33, F::e_mdr, F::e_scr_l, "scr_l"),
    next_byte_address(34, c4),                 // 34-36
    guard_at(mem_read(37), 37),                // high byte
    move(40, F::e_mdr, F::e_scr_h, "scr_h"),
    reg_writeback_word(41, c1));
static_assert(well_formed(kMov2) && last_step(kMov2) == 41);

constexpr auto kMov3 = join(
    opcode_fetch(),
    fetch_address(7),
    modrm_or_short(),
    disp_fetch(13, c1),
    step(25, register_byte_to_mdr, "mdr2").fixed("low"),
    move(26, F::e_mdr, F::e_scr_l, "scr_l"),
    step(27, register_byte_to_mdr, "mdr2").fixed("high"),
    move(28, F::e_mdr, F::e_scr_h, "scr_h"),
    ea_calc(29, c2),                           // no base: 34 next
    guard_at(mem_write(34, F::e_scr_l), 34),   // 34-36
    next_byte_address(37, c2),                 // 37-39
    end_at(guard_at(mem_write(40, F::e_scr_h), 40), 42));
static_assert(well_formed(kMov3) && last_step(kMov3) == 42);

constexpr auto kMov4 = join(
    opcode_fetch(),
    fetch_address(7),
    show(10, form_modrm),
    move(11, F::e_db, F::e_mdr, "mdr1"),
    move(12, F::e_mdr, F::e_ir2, "ir2"),
    step(13, register_to_register, "reg2").end());
static_assert(well_formed(kMov4) && last_step(kMov4) == 13);

constexpr auto kMov5 = join(
    opcode_fetch(),
    fetch_address(7),
    show(10, form_modrm),
    move(11, F::e_db, F::e_mdr, "mdr1"),
    move(12, F::e_mdr, F::e_ir2, "ir2"),
    disp_fetch(13, c1),
    fetch_address(25),
    show(28, mov5_first_byte),
    move(29, F::e_db, F::e_mdr, "mdr1").when(word_size).next(30).otherwise_next(37),
    move(30, F::e_mdr, F::e_scr_l, "scr_l").guard(),
    fetch_address(31),
    show(34, column_high).on(c3).next(35),
    move(35, F::e_db, F::e_mdr, "mdr1").guard(),
    move(36, F::e_mdr, F::e_scr_h, "scr_h"),
    guard_at(ea_calc(37, c2), 37),             // no base: 42 next
    edit(guard_at(mem_write(42, F::e_scr_l), 42), 42,
         [](Step s) { return s.when(byte_size).next(50); }),  // a byte stays in e_mdr
    next_byte_address(45, c2),
    guard_at(end_at(guard_at(mem_write(48, F::e_scr_h), 48), 50), 50));
static_assert(well_formed(kMov5) && last_step(kMov5) == 50);

constexpr auto kMov6 = join(
    opcode_fetch(),
    imm_fetch_word(7, c3),                     // 7-18
    reg_writeback_word(19, c1));
static_assert(well_formed(kMov6) && last_step(kMov6) == 19);

constexpr auto kMov7 = join(
    opcode_fetch(),
    fetch_address(7),
    modrm_or_short(),
    disp_fetch(13, c1),
    step(25, byte_register_to_mdr, "mdr2"),
    ea_calc(26, c2),                           // no base: 31 next
    end_at(guard_at(mem_write(31), 31), 32));
static_assert(well_formed(kMov7) && last_step(kMov7) == 32);

constexpr auto kMov8 = join(
    opcode_fetch(),
    fetch_address(7),
    show(10, form_modrm),
    move(11, F::e_db, F::e_mdr, "mdr1"),
    move(12, F::e_mdr, F::e_ir2, "ir2"),
    step(13, register_to_register, "reg2").end());
static_assert(well_formed(kMov8) && last_step(kMov8) == 13);

constexpr auto kMov9 = join(
    opcode_fetch(),
    fetch_address(7),
    show(10, column_low).on(c3),
    move(11, F::e_db, F::e_mdr, "mdr1"),
    reg_writeback_byte(12, c1));
static_assert(well_formed(kMov9) && last_step(kMov9) == 12);

// clang-format on

}  // namespace

NineClasses mov_family_tables() {
  return {kMov1, kMov2, kMov3, kMov4, kMov5, kMov6, kMov7, kMov8, kMov9};
}

}  // namespace emu
