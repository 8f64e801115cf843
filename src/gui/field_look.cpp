#include "gui/field_look.h"

#include "gui/field_edit.h"
#include "gui/look.h"

namespace emu::gui {

namespace {

constexpr int kFieldFont = 16;
constexpr int kSmallFieldFont = 14;

int font_pixels(FieldId id) {
  switch (id) {
    case FieldId::alu_in1:
    case FieldId::alu_in2:
    case FieldId::e_scr_h:
    case FieldId::e_scr_l:
      return kSmallFieldFont;
    default:
      return kFieldFont;
  }
}

QString locked_tip() {
  return QStringLiteral(
      "Κλειδωμένο κατά την εκτέλεση. Ξεκλειδώνει με Εμφάνιση > "
      "\"Επαναπροσδιορισμός Καταχωρητών\".");
}

}  // namespace

bool is_register_field(FieldId id) {
  for (FieldId r : kRegisterFields)
    if (r == id) return true;
  return false;
}

void show_field(FieldEdit& edit, const EditField& model, const EditField* shown) {
  // The user's typing changes the widget before the core can refuse it, so the widget's
  // own text is compared, never the text shown last.
  const QString text = QString::fromStdString(model.text);
  const bool text_reset = edit.text() != text;
  if (text_reset) edit.setText(text);
  if (model.all_selected && (text_reset || !shown || !shown->all_selected)) edit.selectAll();
  if (shown && model == *shown) return;

  const FieldId id = edit.id();
  const bool locked = model.read_only && is_register_field(id);
  edit.setReadOnly(model.read_only);
  QPalette palette = edit.palette();
  palette.setColor(QPalette::Text, model.font == Colour::red ? look::kRedText : look::kText);
  palette.setColor(QPalette::Base, model.background == Colour::red ? look::kRed
                                   : locked                        ? look::kLocked
                                                                   : look::kPanel);
  edit.setPalette(palette);
  edit.setToolTip(locked ? locked_tip() : QString());
  if (!shown || model.bold != shown->bold) edit.setFont(look::mono(font_pixels(id), model.bold));
}

}  // namespace emu::gui
