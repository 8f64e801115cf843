#pragma once
// How a field of the main window looks for its state in the core: red marks, bold, and
// the muted look of a register field that a step has locked.

#include "machine/fields.h"
#include "machine/widgets.h"

namespace emu::gui {

class FieldEdit;

// A register field: the user may type into it until a step locks it.
bool is_register_field(FieldId id);

// Brings the widget in line with `model`; `shown` is what it showed before, or nullptr
// when the widget has never shown the model.
void show_field(FieldEdit& edit, const EditField& model, const EditField* shown);

}  // namespace emu::gui
