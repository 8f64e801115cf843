#pragma once
// "Αποθήκευση αλλαγών στο πρόγραμμα;": asked before New, Open and closing the window when
// the program was edited since the last New, Open or Save.

class QWidget;

namespace emu::gui {

enum class SaveAnswer { save, discard, cancel };

// The question as a modal message box (object name "save_changes"); Esc cancels.
SaveAnswer ask_to_save_changes(QWidget* parent);

}  // namespace emu::gui
