#include "machine/form1.h"

#include <algorithm>
#include <cstdio>

#include "machine/register_editing.h"

namespace emu {

namespace {

// clang-format off
constexpr FieldId kEmptiedByReset[] = {
    FieldId::e_mar, FieldId::e_ab, FieldId::e_ir1, FieldId::e_ir2, FieldId::e_ear,
    FieldId::alu_in1, FieldId::alu_in2, FieldId::alu_out, FieldId::e_ip, FieldId::e_adr_h,
    FieldId::e_adr_l, FieldId::e_db, FieldId::e_mdr, FieldId::e_scr_h, FieldId::e_scr_l};
// clang-format on

}  // namespace

void TForm1::set(FieldId id, std::string_view new_text) {
  std::string& text = field(id).text;
  // Most writes replace a value by one of the same width: copy the characters in place.
  // Views of the same size into the same text start where it starts, so no copy overlaps.
  if (text.size() == new_text.size())
    std::copy(new_text.begin(), new_text.end(), text.begin());
  else
    text.assign(new_text);
  if (is_arithmetic_flag(id)) flag_change(field(id));
}

void set_start_up_state(TForm1& form) {
  // Fixed look of the design: the fields shown in bold.
  for (FieldId id : {FieldId::e_ip, FieldId::e_mar, FieldId::e_mdr, FieldId::e_ear,
                     FieldId::alu_out, FieldId::e_ir1, FieldId::e_ir2, FieldId::e_db, FieldId::e_ab,
                     FieldId::e_adr_h, FieldId::e_adr_l, FieldId::e_scr_h, FieldId::e_scr_l})
    form.field(id).bold = true;

  form.Timer1.set_enabled(false);
  form.Timer2.set_enabled(false);
  reset_registers(form);
  for (FieldId id :
       {FieldId::overflow, FieldId::sign, FieldId::zero, FieldId::carry, FieldId::direction,
        FieldId::interupt, FieldId::trace, FieldId::auxiliary, FieldId::parity})
    form.set(id, "0");
  form.Memo1.lines.clear();
  form.Memo2.lines = {"0100"};
  index_addresses(form);
  form.Label1 = "2";
  form.Timer2.set_interval(2000);
  form.Timer1.set_interval(150);

  form.Memo2.read_only = true;
  form.Memo1.read_only = true;
  for (FieldId id : {FieldId::e_mar,    FieldId::e_ab,    FieldId::e_adr_h,   FieldId::e_adr_l,
                     FieldId::e_db,     FieldId::e_mdr,   FieldId::e_scr_h,   FieldId::e_scr_l,
                     FieldId::e_ip,     FieldId::e_ir1,   FieldId::e_ir2,     FieldId::e_ear,
                     FieldId::alu_in1,  FieldId::alu_in2, FieldId::alu_out,   FieldId::e_es,
                     FieldId::e_cs,     FieldId::e_ss,    FieldId::e_ds,      FieldId::direction,
                     FieldId::interupt, FieldId::trace,   FieldId::auxiliary, FieldId::parity})
    form.field(id).read_only = true;
}

void index_addresses(TForm1& form) {
  form.address_rows.clear();
  const auto& lines = form.Memo2.lines;
  // The table's rows at most, and the address after the program among them.
  const int rows = std::min(static_cast<int>(lines.size()), kTableRows);
  for (int r = 0; r < rows; ++r)
    form.address_rows.insert_or_assign(lines[static_cast<std::size_t>(r)], r);
}

void machine_reset(TForm1& form) {
  reset_registers(form);
  for (FieldId flag : kArithmeticFlags) form.set(flag, "0");
  // Only the engine writes these two; the reset puts them back as it found them.
  for (FieldId flag : {FieldId::auxiliary, FieldId::parity}) {
    form.set(flag, "0");
    form.field(flag).font = Colour::normal;
  }
  for (FieldId field : kEmptiedByReset) form.set(field, "");
  form.Timer1.set_enabled(false);
  form.Timer2.set_enabled(false);
  form.micro_step = 0;
  form.current_line = 0;
  form.step_hold = false;
  form.status_line.clear();
}

std::string seconds_text(int position_ms) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", position_ms * 0.001);
  return buffer;
}

void set_animation_speed(TForm1& form, int position) {
  position = std::clamp(position, TrackBar::kMin, TrackBar::kMax);
  form.TrackBar1.position = position;
  form.Timer1.set_interval(position / 15);
  form.Timer2.set_interval(position);
  form.Label1 = seconds_text(position);
}

}  // namespace emu
