/*
 * Edits of the register and flag fields: resetting and unlocking every register field, checking
 * one typed value against its field's width and rewriting it, and keeping flags to "0" or "1".
 */
#include "machine/register_editing.h"

#include "machine/form1.h"
#include "machine/hex.h"

namespace emu {

namespace {

// BP, SI, SP and DI hold four digits; every other register field holds one byte.
bool is_word_field(FieldId id) {
  return id == FieldId::e_bp || id == FieldId::e_si || id == FieldId::e_sp || id == FieldId::e_di;
}

const char* zero_text(FieldId id) { return is_word_field(id) ? "0000" : "00"; }

}  // namespace

void reset_registers(TForm1& form) {
  for (FieldId id : kRegisterFields) form.set(id, zero_text(id));
}

void unlock_registers(TForm1& form) {
  for (FieldId id : kRegisterFields) form.field(id).read_only = false;
}

bool normalise_register(TForm1& form, FieldId id) {
  const std::string& text = form.text(id);
  if (is_word_field(id) ? !is_hex_word(text) : !is_hex_byte(text)) return false;
  // A valid text is rewritten through hex4 or hex2, so the field ends at its own width.
  form.set(id, is_word_field(id) ? hex4(to_int(text)) : hex2(to_int(text)));
  return true;
}

void refuse_register(TForm1& form, FieldId id) {
  form.set(id, zero_text(id));
  form.focus_request = id;
}

void flag_change(EditField& flag) {
  // Any other text becomes "0", selected so the next key replaces it.
  if (flag.text == "0" || flag.text == "1") return;
  flag.text = "0";
  flag.all_selected = true;
}

}  // namespace emu
