#pragma once
// Greek for the texts Qt itself shows: the file dialogs, the message boxes' buttons, the
// editors' context menus.

namespace emu::gui {

// Installs the translations into the running application; call once, before any window.
void install_translations();

}  // namespace emu::gui
