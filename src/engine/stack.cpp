// PUSH_1, PUSH_2, POP_1, POP_2, PUSHF, POPF and NOP. The stack is at SP in memory: a push
// takes SP − 2 and writes the word there, low byte first; a pop reads it, then adds 2.

#include <array>
#include <cstdint>

#include "engine/families.h"
#include "engine/stack_runs.h"
#include "engine/step_context.h"
#include "machine/hex.h"

namespace emu {

namespace {

using enum Column;

const RegisterEntry& stack_pointer() { return *find_register("SP"); }

// The nine flags of the flag register by their bit; bits 12-15 and 1 always read as 1.
struct FlagBit {
  FieldId field;
  int bit;
};
// Ordered from bit 11 down to bit 0. Bits 3 and 5 have no entry, so flags_word leaves them 0 and
// POPF ignores them in the popped word.
constexpr std::array<FlagBit, 9> kFlagBits = {{{F::overflow, 11},
                                               {F::direction, 10},
                                               {F::interupt, 9},
                                               {F::trace, 8},
                                               {F::sign, 7},
                                               {F::zero, 6},
                                               {F::auxiliary, 4},
                                               {F::parity, 2},
                                               {F::carry, 0}}};
// The starting value of flags_word, so a word with every flag clear still reads F002.
constexpr unsigned kFixedFlagBits = 0xF002;

// Each flag whose field reads exactly "1" sets its bit, and any other text leaves it clear. With
// CF and ZF set: F002 | 0040 | 0001 = F043.
unsigned flags_word(const StepContext& ctx) {
  unsigned word = kFixedFlagBits;
  for (const FlagBit& f : kFlagBits)
    if (ctx.text(f.field) == "1") word |= 1u << f.bit;
  return word;
}

// e_mdr := one byte of what is pushed; slot 1 its picture.
void load_pushed_byte(StepContext& ctx, std::string_view word, bool low, std::string_view picture) {
  // For a four-digit word the high byte is its first two characters and the low byte its last two.
  // "F043" gives 43 as the low byte, which is pushed first.
  ctx.set(F::e_mdr, low ? low_chars(word) : high_chars(word));
  set_slot(ctx, 1, picture);
}

void register_byte(StepContext& ctx, bool low) {
  // When op1 names no register nothing is loaded, and e_mdr keeps its previous text.
  if (const RegisterEntry* reg = column_register(ctx, op1))
    load_pushed_byte(ctx, read_register(ctx.form, *reg), low, reg->pair);
}
void register_low(StepContext& ctx, const Step&) { register_byte(ctx, true); }
void register_high(StepContext& ctx, const Step&) { register_byte(ctx, false); }

void flags_byte(StepContext& ctx, bool low) {
  load_pushed_byte(ctx, hex4(static_cast<std::int32_t>(flags_word(ctx))), low, "flags");
}
void flags_low(StepContext& ctx, const Step&) { flags_byte(ctx, true); }
void flags_high(StepContext& ctx, const Step&) { flags_byte(ctx, false); }

// POPF: each of the nine flags takes its bit of the word in SCR and turns red when it
// changes; the instruction's last step sets them back to normal. TF only shows its bit.
void flags_from_scr(StepContext& ctx, const Step&) {
  const unsigned word = static_cast<unsigned>(scratch_word(ctx));
  set_slot(ctx, 1, "flags");
  // The old text is taken before the write, so only a flag whose text actually changes is marked.
  // Unchanged flags keep whatever font they had.
  for (const FlagBit& f : kFlagBits) {
    const std::string before = ctx.text(f.field);
    ctx.set(f.field, (word >> f.bit) & 1u ? "1" : "0");
    if (ctx.text(f.field) != before) ctx.form.field(f.field).font = Colour::red;
  }
}

// POPF's last step writes SP from alu_out as stack_pointer_from_alu does. It then returns all nine
// flag fonts to normal, ending the red marks set at step 20.
void release_and_clear_marks(StepContext& ctx, const Step& s) {
  stack_pointer_from_alu(ctx, s);
  for (const FlagBit& f : kFlagBits) ctx.form.field(f.field).font = Colour::normal;
}

// Pushed bytes with the name the narration gives their source.
constexpr Step pushed(Step s, std::string_view name) {
  // The step is taken by value, so the caller gets a copy carrying the name in constant.
  s.constant = name;
  return s;
}

// clang-format off

constexpr auto kNop = opcode_fetch({.ends = 6});
static_assert(well_formed(kNop) && last_step(kNop) == 6);

// SP is lowered before any byte is written. The low byte goes to the new SP and the high byte to
// SP + 1. With SP 0100, SP becomes 00FE, the low byte lands at 00FE and the high byte at 00FF.
constexpr auto kPushRegister = join(
    opcode_fetch(),                                    // 1-6: 50 + the register
    stack_push_address(7),                             // 7-11
    stack_write_byte(12, register_low),                // 12-14
    stack_high_address(15),                            // 15-16
    stack_write_byte(17, register_high, {.ends = 19}));  // 17-19
static_assert(well_formed(kPushRegister) && last_step(kPushRegister) == 19);

// The memory word is read whole into e_scr_l and e_scr_h before SP moves. The stack address then
// takes over EAR and MAR for the two writes.
constexpr auto kPushMemory = join(
    opcode_fetch(),                                    // 1-6: FF
    modrm_fetch(),                                     // 7-12
    disp_fetch(13, op1),                               // 13-24
    ea_calc(25, base1),                                // 25-29, no base: 30 next
    mem_read(30, {.guarded = {30}}),
    move(33, F::e_mdr, F::e_scr_l, "scr_l").is(K::data_to_scr),
    next_byte_address(34, base1),                      // 34-36
    mem_read(37, {.guarded = {37}}),
    move(40, F::e_mdr, F::e_scr_h, "scr_h").is(K::data_to_scr),
    stack_push_address(41),                            // 41-45
    mem_write(46, F::e_scr_l),                         // 46-48
    stack_high_address(49),                            // 49-50
    mem_write(51, F::e_scr_h, {.ends = 53}));          // 51-53
static_assert(well_formed(kPushMemory) && last_step(kPushMemory) == 53);

constexpr auto kPopRegister = join(
    opcode_fetch(),                                    // 1-6: 58 + the register
    stack_read(7),                                     // 7-19
    stack_release(20),                                 // 20-21
    reg_writeback_word(22, op1));                      // POP SP keeps the word read
static_assert(well_formed(kPopRegister) && last_step(kPopRegister) == 22);

// The stack word is held in e_scr_l and e_scr_h while SP is raised and the operand's address is
// computed. It is then written at that address, low byte first.
constexpr auto kPopMemory = join(
    opcode_fetch(),                                    // 1-6: 8F
    modrm_fetch(),                                     // 7-12
    disp_fetch(13, op1),                               // 13-24
    stack_read(25),                                    // 25-37
    stack_release(38),                                 // 38-39
    ea_calc(40, base1),                                // 40-44, no base: 45 next
    mem_write(45, F::e_scr_l, {.guarded = {45}}),      // 45-47
    next_byte_address(48, base1),                      // 48-50
    mem_write(51, F::e_scr_h, {.guarded = {51}, .ends = 53}));
static_assert(well_formed(kPopMemory) && last_step(kPopMemory) == 53);

constexpr auto kPushFlags = join(
    opcode_fetch(),                                    // 1-6: 9C
    stack_push_address(7),
    stack_write_byte(12, flags_low),
    stack_high_address(15),
    stack_write_byte(17, flags_high, {.ends = 19}));
static_assert(well_formed(kPushFlags) && last_step(kPushFlags) == 19);

// Copies the table and gives every byte-loading push step the name. Other steps come back
// unchanged.
constexpr auto with_names(auto table, std::string_view name) {
  for (Step& s : table)
    if (s.kind == K::mdr_from_pushed) s = pushed(s, name);
  return table;
}

// Only the flag load at step 20 differs from a register pop. SP is raised after it, and the
// release's last step also clears the marks.
constexpr auto kPopFlags = join(
    opcode_fetch(),                                    // 1-6: 9D
    stack_read(7),                                     // 7-19
    step(20, flags_from_scr, "reg1").is(K::flags_from_scr),
    stack_release(21, {.ends = 22, .last_action = release_and_clear_marks}));
static_assert(well_formed(kPopFlags) && last_step(kPopFlags) == 22);

constexpr auto kNamedPushFlags = with_names(kPushFlags, "FLAGS");

// clang-format on

}  // namespace

// alu_in2 only shows constant. The amount actually added is the change passed to
// alu_without_flags, as with "0002" beside ±2 in the stack runs.
void register_to_alu(StepContext& ctx, const RegisterEntry& reg, std::string_view constant) {
  ctx.set(F::alu_in1, read_register(ctx.form, reg));
  ctx.set(F::alu_in2, constant);
  set_slot(ctx, 1, reg.pair);
}

// Slot 1 "empty" ends the ALU's animation before the flag register lights.
void alu_without_flags(StepContext& ctx, std::int64_t change) {
  // The sum wraps at 16 bits: SP 0000 minus 2 gives FFFE, and FFFF plus 2 gives 0001.
  ctx.set(F::alu_out, hex4_wrapped(std::int64_t{ctx.value(F::alu_in1)} + change));
  set_slot(ctx, 1, "empty");
}

void register_from_alu(StepContext& ctx, const RegisterEntry& reg) {
  // write_register splits the word across the high and low fields when the entry has a low half.
  write_register(ctx, reg, ctx.text(F::alu_out));
  set_slot(ctx, 1, "alu");
  set_slot(ctx, 2, reg.pair);
}

void stack_pointer_to_alu(StepContext& ctx, const Step&) {
  register_to_alu(ctx, stack_pointer(), "0002");
}
void stack_pointer_down(StepContext& ctx, const Step&) { alu_without_flags(ctx, -2); }
void stack_pointer_up(StepContext& ctx, const Step&) { alu_without_flags(ctx, 2); }
void stack_pointer_from_alu(StepContext& ctx, const Step&) {
  register_from_alu(ctx, stack_pointer());
}

void ear_from_stack_pointer(StepContext& ctx, const Step&) {
  // Reads alu_in1, so it must follow stack_pointer_to_alu, which put SP there. SP itself is not
  // moved.
  ctx.set(F::e_ear, ctx.text(F::alu_in1));
}

void ear_plus_one(StepContext& ctx, const Step&) {
  ctx.set(F::e_ear, hex4_wrapped(std::int64_t{ctx.value(F::e_ear)} + 1));
}

std::int32_t scratch_word(const StepContext& ctx) {
  // The high half is shifted up a byte and joined with the low half: halves 0x12 and 0x34 give
  // 0x1234.
  return ctx.value(F::e_scr_h) << 8 | ctx.value(F::e_scr_l);
}

ClassTable nop_table() { return kNop; }

std::array<ClassTable, 6> stack_tables() {
  // The flags push is the named copy, so its two byte loads carry FLAGS for the narration.
  return {kPushRegister, kPushMemory, kPopRegister, kPopMemory, kNamedPushFlags, kPopFlags};
}

}  // namespace emu
