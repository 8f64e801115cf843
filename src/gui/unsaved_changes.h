#pragma once
// The questions that guard unsaved work: "Αποθήκευση αλλαγών στο πρόγραμμα;" (which the
// core asks before a command throws an edited program away, and the window before it
// closes) and the offer of a copy a crash left.

#include "machine/host.h"

class QString;
class QWidget;

namespace emu::gui {

// The question as a modal message box (object name "save_changes"); Esc cancels. The core
// asks it through the host and acts on the answer.
SaveAnswer ask_to_save_changes(QWidget* parent);

enum class RecoveryAnswer { restore, discard, later };

// Whether to bring back the copy of `program` (a file name) a crash left (object name
// "recover"). Only "Απόρριψη" throws the copy away; "Αργότερα", Esc and closing the
// question keep it, to be asked again at the next start.
RecoveryAnswer ask_to_recover(QWidget* parent, const QString& program);

}  // namespace emu::gui
