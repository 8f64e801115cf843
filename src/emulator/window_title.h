#pragma once
// The window's title, the same in every front end: the program's file name with a mark
// while it has unsaved edits.

#include <string>
#include <string_view>

#include "machine/messages.h"

namespace emu {

struct Emulator;

// The program's own name, the title of its windows and boxes.
inline constexpr std::string_view kProgramTitle = "Emulator 8088";

// The name a program goes by: its file's name without the folder, or "Χωρίς όνομα" for
// one without a file.
std::string program_name(std::string_view file, Language language);

// "ADD.TXT — Emulator 8088", "*ADD.TXT — Emulator 8088" with unsaved edits, "*Χωρίς όνομα
// — Emulator 8088" for an edited program without a file, "Emulator 8088" when there is
// nothing to name.
std::string window_title(const Emulator& emu);

}  // namespace emu
