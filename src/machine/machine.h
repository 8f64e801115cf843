#pragma once
// The machine: what the step tables, the animation player and the memory window read and
// write. The session (emulator/) holds one and keeps everything else around it: the
// history, the runs, the narration, the alerts, the host and the files.

#include "machine/form1.h"
#include "machine/form3.h"

namespace emu {

struct Machine {
  TForm1 form1;  // the main window's fields, editors, the table of rows, the step state
  TForm3 form3;  // the memory cells and the memory window's grid

  bool operator==(const Machine&) const = default;
};

}  // namespace emu
