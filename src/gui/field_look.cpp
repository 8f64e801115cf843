/*
 * Maps a core field state onto a FieldEdit's text, selection, read-only flag, colours and tooltip,
 * and gives each field its widest width in hex digits.
 */
#include "gui/field_look.h"

#include "gui/drawings.h"
#include "gui/field_edit.h"
#include "gui/look.h"
#include "gui/translated.h"

namespace emu::gui {

namespace {

constexpr const char* kLockedTip =
    QT_TRANSLATE_NOOP("FieldLook",
                      "Κλειδωμένο κατά την εκτέλεση. Ξεκλειδώνει με Εμφάνιση > "
                      "\"Επαναπροσδιορισμός Καταχωρητών\".");

}  // namespace

// The 16-bit registers, the address fields and the ALU fields take 4 hex digits, flag boxes take
// 1, and every other field takes 2.
int widest_digits(FieldId id) {
  switch (id) {
    case FieldId::e_bp:
    case FieldId::e_si:
    case FieldId::e_sp:
    case FieldId::e_di:
    case FieldId::e_es:
    case FieldId::e_cs:
    case FieldId::e_ss:
    case FieldId::e_ds:
    case FieldId::e_ip:
    case FieldId::e_mar:
    case FieldId::e_ab:
    case FieldId::e_ear:
    case FieldId::alu_in1:
    case FieldId::alu_in2:
    case FieldId::alu_out:
      return 4;
    default:
      break;
  }
  if (is_flag_box(id)) return 1;
  return 2;
}

bool show_field(FieldEdit& edit, const EditField& model, const EditField* shown,
                const scene::Theme& theme) {
  // The user's typing changes the widget before the core can refuse it, so the widget's
  // own text is compared, never the text shown last.
  const QString text = QString::fromStdString(model.text);
  const bool text_reset = edit.text() != text;
  if (text_reset) edit.setText(text);
  // Selects all only on a change: the text was reset, nothing was shown before, or the selection
  // is newly asked for; otherwise the user's own selection is kept.
  if (model.all_selected && (text_reset || !shown || !shown->all_selected)) edit.selectAll();
  // With an unchanged model, the palette and tooltip are left as they are and no font change is
  // asked for.
  if (shown && model == *shown) return false;

  // Locked means read-only on a register field; other read-only fields keep the normal field
  // background.
  const bool locked = model.read_only && is_register_field(edit.id());
  edit.setReadOnly(model.read_only);
  QPalette palette = edit.palette();
  palette.setColor(QPalette::Text,
                   to_qcolor(model.font == Colour::red ? theme.red_text : theme.field_text));
  palette.setColor(QPalette::Base, to_qcolor(model.background == Colour::red ? theme.red
                                             : locked                        ? theme.field_read_only
                                                                             : theme.field));
  edit.setPalette(palette);
  if (locked)
    set_translated_tooltip(&edit, "FieldLook", kLockedTip);
  else
    clear_translated_tooltip(&edit);
  return !shown || model.bold != shown->bold;
}

}  // namespace emu::gui
