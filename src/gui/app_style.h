#pragma once
// The desktop program's widget style: Fusion, whose menu bar also answers Alt alone
// (Alt, the arrows, Enter), as students know it from other desktops.

class QStyle;

namespace emu::gui {

QStyle* make_app_style();

}  // namespace emu::gui
