#pragma once
// The questions that guard unsaved work: "Αποθήκευση αλλαγών στο πρόγραμμα;", asked before
// New, Open and closing the window when the program was edited since the last New, Open or
// Save, and the offer of a copy a crash left.

class QString;
class QWidget;

namespace emu::gui {

enum class SaveAnswer { save, discard, cancel };

// The question as a modal message box (object name "save_changes"); Esc cancels.
SaveAnswer ask_to_save_changes(QWidget* parent);

enum class RecoveryAnswer { restore, discard, later };

// Whether to bring back the copy of `program` (a file name) a crash left (object name
// "recover"). Only "Απόρριψη" throws the copy away; "Αργότερα", Esc and closing the
// question keep it, to be asked again at the next start.
RecoveryAnswer ask_to_recover(QWidget* parent, const QString& program);

}  // namespace emu::gui
