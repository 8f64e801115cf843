#pragma once
// Names a screen reader reads for the window's parts ("AX, high byte", "Carry flag",
// "Memory 0010"), never the internal names of the fields, and the announcements of the
// narration and the status line.

#include <QString>

#include "machine/fields.h"
#include "machine/messages.h"

class QMenuBar;
class QWidget;

namespace emu::gui {

QString accessible_name(FieldId id, Language language);
QString memory_cell_name(int address, Language language);

// Tells assistive technology that `widget`'s text changed, to be read out politely.
void announce(QWidget* widget);

// Alt mnemonics for the menu bar's menus and their entries, in the language shown: the
// first letter of each text that no earlier text of the same menu took. Kept after each
// language switch.
void give_mnemonics(QMenuBar* bar);

}  // namespace emu::gui
