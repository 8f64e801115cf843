#pragma once
// The File menu's program commands: New, Open, Save, Reload and editing a program.
//
// A program file holds one line per editor line: the address, one space, the
// instruction. Save writes code page 1253 with CR LF (UTF-8 with a byte-order mark where
// the code page would not give the text back), safely: a failed save leaves the old file
// whole. Open reads UTF-8 or code page 1253, lines ending with CR LF, LF or CR, files with
// or without addresses, and at most `kTableRows` lines; what it cannot read it reports in
// a message box. A cancelled or refused Open changes nothing.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "machine/host.h"

namespace emu {

struct Emulator;

// A program is a few kilobytes; anything larger is not one.
inline constexpr std::size_t kMaxProgramFileBytes = std::size_t{1} << 20;

// The instructions of a program file's bytes as Open reads them: the text decoded, the
// addresses of a file that carries them removed.
std::vector<std::string> program_instructions(std::string_view bytes);

// Before a command throws the program away: when it was edited since the last New, Open or
// Save, the host asks "Αποθήκευση αλλαγών στο πρόγραμμα;" and the answer is settled. True
// when the program may go.
bool may_discard_program(Emulator& emu);
// The answer settled: Save writes the program's own file, or asks for a name when it has
// none (before any file to be opened is chosen, so never over that one), and lets the
// program go only when it was saved; Discard lets it go; Cancel keeps it.
bool settle_unsaved_program(Emulator& emu, SaveAnswer answer);

void new_program(Emulator& emu);      // "Δημιουργία"
void open_program(Emulator& emu);     // "Άνοιγμα"
void save_program_as(Emulator& emu);  // "Αποθήκευση ως": asks for a name
// "Αποθήκευση" (Ctrl+S): writes the program's file when it has one, else asks as Save as.
void save_current(Emulator& emu);
// Whether Save must ask for a name: the program has no file yet. A front end that cannot
// wait for the host's answer asks itself when this says so, and gives "save" instead.
bool save_current_asks(const Emulator& emu);
void reload_program(Emulator& emu);
// Execute > "Επαναφορά δεδομένων": every data line's bytes into memory again, at its line's
// address now; clears the history, as a cell written by hand does.
void reset_data(Emulator& emu);  // "Επαναφόρτωση"

// "Επεξεργασία προγράμματος": an opened (or locked) program becomes editable with the
// rules the editor has after New. The program, the machine and the sequencer stay as they
// are; a continuous run stops.
void edit_program(Emulator& emu);

// Writes `bytes` to the file at `path` (UTF-8) as Save does: safely, never over a file the
// user may not write. A file that cannot be written gets a message box saying so; false
// when nothing was written.
bool write_file_or_tell(Emulator& emu, const std::string& path, std::string_view bytes);

}  // namespace emu
