#include "gui/accessible_names.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "gui/translated.h"
#include "machine/hex.h"

namespace emu::gui {

namespace {

struct Name {
  FieldId id;
  const char* el;
  const char* en;
};

// clang-format off
constexpr Name kNames[] = {
    {FieldId::e_a_h, "AX, υψηλό byte", "AX, high byte"}, {FieldId::e_a_l, "AX, χαμηλό byte", "AX, low byte"},
    {FieldId::e_b_h, "BX, υψηλό byte", "BX, high byte"}, {FieldId::e_b_l, "BX, χαμηλό byte", "BX, low byte"},
    {FieldId::e_c_h, "CX, υψηλό byte", "CX, high byte"}, {FieldId::e_c_l, "CX, χαμηλό byte", "CX, low byte"},
    {FieldId::e_d_h, "DX, υψηλό byte", "DX, high byte"}, {FieldId::e_d_l, "DX, χαμηλό byte", "DX, low byte"},
    {FieldId::e_bp, "BP", "BP"}, {FieldId::e_si, "SI", "SI"}, {FieldId::e_sp, "SP", "SP"}, {FieldId::e_di, "DI", "DI"},
    {FieldId::e_es, "ES", "ES"}, {FieldId::e_cs, "CS", "CS"}, {FieldId::e_ss, "SS", "SS"}, {FieldId::e_ds, "DS", "DS"},
    {FieldId::e_ip, "IP, δείκτης εντολών", "IP, instruction pointer"},
    {FieldId::e_ir1, "IR1, καταχωρητής εντολής 1", "IR1, instruction register 1"},
    {FieldId::e_ir2, "IR2, καταχωρητής εντολής 2", "IR2, instruction register 2"},
    {FieldId::e_mar, "MAR, καταχωρητής διεύθυνσης μνήμης", "MAR, memory address register"},
    {FieldId::e_mdr, "MDR, καταχωρητής δεδομένων μνήμης", "MDR, memory data register"},
    {FieldId::e_ab, "Δίαυλος διευθύνσεων", "Address bus"}, {FieldId::e_db, "Δίαυλος δεδομένων", "Data bus"},
    {FieldId::e_ear, "EAR, ενεργός διεύθυνση", "EAR, effective address"},
    {FieldId::e_adr_h, "ADR, υψηλό byte", "ADR, high byte"}, {FieldId::e_adr_l, "ADR, χαμηλό byte", "ADR, low byte"},
    {FieldId::e_scr_h, "SCR, υψηλό byte", "SCR, high byte"}, {FieldId::e_scr_l, "SCR, χαμηλό byte", "SCR, low byte"},
    {FieldId::alu_in1, "ALU, πρώτη είσοδος", "ALU, first input"},
    {FieldId::alu_in2, "ALU, δεύτερη είσοδος", "ALU, second input"},
    {FieldId::alu_out, "ALU, έξοδος", "ALU, output"},
    {FieldId::overflow, "Σημαία υπερχείλισης", "Overflow flag"},
    {FieldId::direction, "Σημαία κατεύθυνσης", "Direction flag"},
    {FieldId::interupt, "Σημαία διακοπών", "Interrupt flag"},
    {FieldId::trace, "Σημαία παγίδευσης", "Trap flag"},
    {FieldId::sign, "Σημαία προσήμου", "Sign flag"},
    {FieldId::zero, "Σημαία μηδενός", "Zero flag"},
    {FieldId::auxiliary, "Σημαία βοηθητικού κρατουμένου", "Auxiliary carry flag"},
    {FieldId::parity, "Σημαία ισοτιμίας", "Parity flag"},
    {FieldId::carry, "Σημαία κρατουμένου", "Carry flag"},
};
// clang-format on

// The unused bits of the flag register, by bit.
struct UnusedBit {
  FieldId id;
  int bit;
};
constexpr UnusedBit kUnusedBits[] = {{FieldId::Edit28, 14}, {FieldId::Edit29, 13},
                                     {FieldId::Edit30, 12}, {FieldId::Edit37, 5},
                                     {FieldId::Edit39, 3},  {FieldId::Edit41, 1}};

}  // namespace

QString accessible_name(FieldId id, Language language) {
  for (const Name& name : kNames)
    if (name.id == id) return QString::fromUtf8(language == Language::en ? name.en : name.el);
  for (const UnusedBit& unused : kUnusedBits)
    if (unused.id == id)
      return (language == Language::en
                  ? QStringLiteral("Flag register bit %1, unused")
                  : QStringLiteral("Bit %1 του καταχωρητή σημαιών, αχρησιμοποίητο"))
          .arg(unused.bit);
  return QString();
}

QString memory_cell_name(int address, Language language) {
  const QString hex = QString::fromStdString(hex4(address));
  return (language == Language::en ? QStringLiteral("Memory %1") : QStringLiteral("Μνήμη %1"))
      .arg(hex);
}

void announce(QWidget* widget) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(widget, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

namespace {

void give_mnemonics(const QList<QAction*>& actions) {
  QSet<QChar> taken;
  for (QAction* action : actions) {
    if (action->isSeparator()) continue;
    QString text = action->text();
    text.remove(QLatin1Char('&'));
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar c = text[i].toLower();
      if (!c.isLetterOrNumber() || taken.contains(c)) continue;
      taken.insert(c);
      text.insert(i, QLatin1Char('&'));
      break;
    }
    if (text != action->text()) action->setText(text);
    if (QMenu* menu = action->menu()) give_mnemonics(menu->actions());
  }
}

}  // namespace

void give_mnemonics(QMenuBar* bar) {
  follow_language(bar, [bar] { give_mnemonics(bar->actions()); });
}

}  // namespace emu::gui
