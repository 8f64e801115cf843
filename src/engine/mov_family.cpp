// MOV_1 ... MOV_9: a byte or a word between registers, memory and immediates, one datapath
// transfer per step. MOV changes no flag.

#include <array>

#include "engine/encoders.h"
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

// ---- Opcodes ----

std::string_view by_register(std::string_view name, const std::array<std::string_view, 8>& names,
                             const std::array<std::string_view, 8>& opcodes) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return opcodes[i];
  return {};
}

std::string_view mov1_opcode(const StepContext& c, const Step&) {
  return c.column(c1) == "AL" && c.column(c4).empty() ? "A0" : "8A";
}
std::string_view mov2_opcode(const StepContext& c, const Step&) {
  return c.column(c1) == "AX" && c.column(c4).empty() ? "A1" : "8B";
}
std::string_view mov3_opcode(const StepContext& c, const Step&) {
  return c.column(c3) == "AX" && c.column(c2).empty() ? "A3" : "89";
}
std::string_view mov5_opcode(const StepContext& c, const Step&) {
  const std::string& size = c.column(c5);
  return size == "BY" ? "C6" : size == "WO" ? "C7" : "";
}
std::string_view mov6_opcode(const StepContext& c, const Step&) {
  return by_register(c.column(c1), {"AX", "CX", "DX", "BX", "SP", "BP", "SI", "DI"},
                     {"B8", "B9", "BA", "BB", "BC", "BD", "BE", "BF"});
}
std::string_view mov7_opcode(const StepContext& c, const Step&) {
  return c.column(c3) == "AL" && c.column(c2).empty() ? "A2" : "88";
}
std::string_view mov9_opcode(const StepContext& c, const Step&) {
  return by_register(c.column(c1), {"AL", "CL", "DL", "BL", "AH", "CH", "DH", "BH"},
                     {"B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7"});
}

// ---- Short accumulator forms: no addressing byte ----

bool mov1_short(const StepContext& c, const Step&) {
  return c.column(c1) == "AL" && c.column(c4).empty();
}
bool mov2_short(const StepContext& c, const Step&) {
  return c.column(c1) == "AX" && c.column(c4).empty();
}
bool mov3_short(const StepContext& c, const Step&) {
  return c.column(c3) == "AX" && c.column(c2).empty();
}
bool mov7_short(const StepContext& c, const Step&) {
  return c.column(c3) == "AL" && c.column(c2).empty();
}

// ---- Addressing bytes (step 10) ----

// The bytes of AL (or an immediate) with a base, which the encoders leave to the caller.
std::string_view fixed_based(std::string_view base) {
  if (base == "BX") return "87";
  if (base == "BP") return "86";
  if (base == "SI") return "84";
  if (base == "DI") return "85";
  return {};
}

void show_modrm(StepContext& ctx, std::string_view modrm) {
  ctx.scratch.modrm = modrm;
  ctx.set(F::e_db, modrm);
  animate(ctx, "data_bus1");
}

// The two encoders answer for disjoint cases, so trying direct first changes nothing.
std::string_view direct_or_based(std::string_view reg, std::string_view base) {
  const std::string_view direct = encode_modrm_direct(reg, base);
  return direct.empty() ? encode_modrm_based(reg, base) : direct;
}

void mov1_modrm(StepContext& ctx, const Step& s) {
  if (mov1_short(ctx, s)) return;
  const std::string& base = ctx.column(c4);
  std::string_view modrm = encode_modrm_mem8(ctx.column(c1), base);
  if (modrm.empty() && !base.empty()) modrm = fixed_based(base);
  show_modrm(ctx, modrm);
}
void mov2_modrm(StepContext& ctx, const Step& s) {
  if (!mov2_short(ctx, s)) show_modrm(ctx, direct_or_based(ctx.column(c1), ctx.column(c4)));
}
void mov3_modrm(StepContext& ctx, const Step& s) {
  if (!mov3_short(ctx, s)) show_modrm(ctx, direct_or_based(ctx.column(c3), ctx.column(c2)));
}
void mov7_modrm(StepContext& ctx, const Step& s) {
  if (!mov7_short(ctx, s)) show_modrm(ctx, direct_or_based(ctx.column(c3), ctx.column(c2)));
}

std::string_view mov4_modrm(const StepContext& c, const Step&) {
  return encode_modrm_reg16(c.column(c1), c.column(c3));
}
std::string_view mov8_modrm(const StepContext& c, const Step&) {
  return encode_modrm_reg8(c.column(c1), c.column(c3));
}
std::string_view mov5_modrm(const StepContext& c, const Step&) {
  const std::string& base = c.column(c2);
  return base.empty() ? "06" : fixed_based(base);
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
constexpr std::array<Step, 3> modrm_or_short(StepAction modrm, StepTest is_short) {
  return {step(10, modrm).when(is_short).now(16).otherwise_next(11),
          move(11, F::e_db, F::e_mdr, "mdr1").guard(),
          move(12, F::e_mdr, F::e_ir2, "ir2")};
}

constexpr auto kMov1 = join(
    opcode_fetch(mov1_opcode),                 // 1-6
    fetch_address(7),                          // 7-9
    modrm_or_short(mov1_modrm, mov1_short),    // 10-12
    guard_at(disp_fetch(13, c3), 17),          // 13-24
    ea_calc(25, c4),                           // 25-29, no base: 30 next
    guard_at(mem_read(30), 30),                // 30-32
    reg_writeback_byte(33, c1));               // "reg1", end
static_assert(well_formed(kMov1) && last_step(kMov1) == 33);

constexpr auto kMov2 = join(
    opcode_fetch(mov2_opcode),
    fetch_address(7),
    modrm_or_short(mov2_modrm, mov2_short),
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
    opcode_fetch(mov3_opcode),
    fetch_address(7),
    modrm_or_short(mov3_modrm, mov3_short),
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
    opcode_fetch("8B"),
    fetch_address(7),
    show(10, mov4_modrm),
    move(11, F::e_db, F::e_mdr, "mdr1"),
    move(12, F::e_mdr, F::e_ir2, "ir2"),
    step(13, register_to_register, "reg2").end());
static_assert(well_formed(kMov4) && last_step(kMov4) == 13);

constexpr auto kMov5 = join(
    opcode_fetch(mov5_opcode),
    fetch_address(7),
    show(10, mov5_modrm),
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
    opcode_fetch(mov6_opcode),
    imm_fetch_word(7, c3),                     // 7-18
    reg_writeback_word(19, c1));
static_assert(well_formed(kMov6) && last_step(kMov6) == 19);

constexpr auto kMov7 = join(
    opcode_fetch(mov7_opcode),
    fetch_address(7),
    modrm_or_short(mov7_modrm, mov7_short),
    disp_fetch(13, c1),
    step(25, byte_register_to_mdr, "mdr2"),
    ea_calc(26, c2),                           // no base: 31 next
    end_at(guard_at(mem_write(31), 31), 32));
static_assert(well_formed(kMov7) && last_step(kMov7) == 32);

constexpr auto kMov8 = join(
    opcode_fetch("8A"),
    fetch_address(7),
    show(10, mov8_modrm),
    move(11, F::e_db, F::e_mdr, "mdr1"),
    move(12, F::e_mdr, F::e_ir2, "ir2"),
    step(13, register_to_register, "reg2").end());
static_assert(well_formed(kMov8) && last_step(kMov8) == 13);

constexpr auto kMov9 = join(
    opcode_fetch(mov9_opcode),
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
