#pragma once
// The keys that close an alert as a click on its hand does.

class QKeyEvent;

namespace emu::gui {

// Enter, Esc and Space. A held key's repeats do not count, so the Enter that raised the
// alert in the program editor cannot close it before the user has read it.
bool closes_alert(const QKeyEvent& event);

}  // namespace emu::gui
