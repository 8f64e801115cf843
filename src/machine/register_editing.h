#pragma once
// The register and flag fields as the user edits them: the checks and resets that need
// only the main window. The handlers that also show an alert are in emulator/.

#include "machine/fields.h"
#include "machine/widgets.h"

namespace emu {

struct TForm1;

// Sets the twelve register fields to zero: "00" for the halves, "0000" for the words.
void reset_registers(TForm1& form);

// Makes the twelve register fields editable again.
void unlock_registers(TForm1& form);

// Normalises a register field's text to its width, or returns false when the text is no
// hex value of that width (the field is left as it was).
bool normalise_register(TForm1& form, FieldId field);

// A refused register text: the field goes back to zero and wants the focus back.
void refuse_register(TForm1& form, FieldId field);

// The change handler shared by `overflow`, `sign`, `zero` and `carry`
// (overflowChange, signChange, zeroChange, carryChange): only "0" and "1" stay.
void flag_change(EditField& flag);

}  // namespace emu
