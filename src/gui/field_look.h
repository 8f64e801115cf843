#pragma once
// How a field of the main window looks for its state in the core: red marks, bold, and
// the muted look of a register field that a step has locked.

#include "machine/fields.h"
#include "machine/widgets.h"
#include "scene/themes.h"

namespace emu::gui {

class FieldEdit;

// The most hex digits the field ever shows (a flag box one).
int widest_digits(FieldId id);

// Brings the widget's text and colours in line with `model`; `shown` is what it showed
// before, or nullptr when it has never shown the model or the theme changed. True when
// the font must change too (its size is the window's business).
bool show_field(FieldEdit& edit, const EditField& model, const EditField* shown,
                const scene::Theme& theme);

}  // namespace emu::gui
