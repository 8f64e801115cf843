#include "engine/alu_steps.h"

#include <array>
#include <string>

#include "engine/arithmetic_codes.h"
#include "machine/form1.h"
#include "machine/hex.h"
#include "machine/registers.h"

namespace emu {

namespace {

using F = FieldId;

// In the order the marks are set.
constexpr std::array kMarkedFlags = {F::zero, F::sign, F::overflow, F::carry};

const char* flag_text(bool on) { return on ? "1" : "0"; }

void show(TForm1& form, const char* animation) {
  form.anim_slots[0] = animation;
  form.anim_slots[1] = "flag_reg";
  form.Timer1.set_enabled(true);
}

// Writes the result and the flags, then marks each flag whose text changed.
void apply(TForm1& form, const AluResult& result, const char* animation) {
  std::array<std::string, kMarkedFlags.size()> before;
  for (std::size_t i = 0; i < kMarkedFlags.size(); ++i) before[i] = form.text(kMarkedFlags[i]);

  form.set(F::carry, flag_text(result.flags.carry));
  form.set(F::zero, flag_text(result.flags.zero));
  form.set(F::overflow, flag_text(result.flags.overflow));
  form.set(F::sign, flag_text(result.flags.sign));
  form.set(F::alu_out, result.alu_out);
  show(form, animation);

  for (std::size_t i = 0; i < kMarkedFlags.size(); ++i)
    if (form.text(kMarkedFlags[i]) != before[i]) form.field(kMarkedFlags[i]).font = Colour::red;
}

std::uint32_t value_of(const TForm1& form, FieldId id) {
  return static_cast<std::uint32_t>(to_int(form.text(id)));
}

bool carry_set(const TForm1& form) { return form.text(F::carry) == "1"; }

// Characters `from` and `from + 1` (counted from 1); fewer where the text is short.
std::string chars(const std::string& text, std::size_t from) {
  if (text.size() < from) return {};
  return text.substr(from - 1, 2);
}

void writeback(TForm1& form, const InstrRow& row, const std::string& byte_value) {
  form.anim_slots[0] = "reg2";
  form.anim_slots[1] = "alu";
  form.Timer1.set_enabled(true);
  const RegisterEntry* reg = find_register(row[operand1]);
  if (reg == nullptr) return;
  form.anim_slots[2] = std::string(reg->pair);
  if (reg->word)
    write_register(form, *reg, form.text(F::alu_out));
  else
    form.set(reg->field, byte_value);
}

}  // namespace

void subtract_alu_step(TForm1& form, const InstrRow& row, Width width) {
  const std::uint32_t a = value_of(form, F::alu_in1);
  const std::uint32_t b = value_of(form, F::alu_in2);
  const bool borrow = subtract_op(row[mnemonic]) == SubtractOp::sbb && carry_set(form);
  apply(form, subtract_values(a, b, borrow, width), "alu_minus");
}

void add_alu_step(TForm1& form, const InstrRow& row, Width width) {
  const std::uint32_t a = value_of(form, F::alu_in1);
  const std::uint32_t b = value_of(form, F::alu_in2);
  const bool carry = add_op(row[mnemonic]) == AddOp::adc && carry_set(form);
  apply(form, add_values(a, b, carry, width), "alu_plus");
}

void subtract_writeback(TForm1& form, const InstrRow& row) {
  // A byte difference is shown in four digits; the register takes the last two.
  writeback(form, row, chars(form.text(F::alu_out), 3));
}

void add_writeback(TForm1& form, const InstrRow& row) {
  writeback(form, row, form.text(F::alu_out));
}

void clear_flag_marks(TForm1& form) {
  for (FieldId id : kMarkedFlags) form.field(id).font = Colour::normal;
}

void clear_alu_fields(TForm1& form) {
  form.set(F::alu_in1, "");
  form.set(F::alu_in2, "");
  form.set(F::alu_out, "");
}

}  // namespace emu
