#pragma once
// Trace export: the trace as CSV in UTF-8 with a byte-order mark, so a spreadsheet opens
// it with its Greek intact; one row per step performed, the texts in the current language.

#include <string>

namespace emu {

struct Emulator;

// The whole file: the header, then the rows.
std::string trace_csv(const Emulator& emu);

// Writes the trace to `path` the safe way Save writes; a path that cannot be written
// gets the message Save gives.
void export_trace(Emulator& emu, const std::string& path);

}  // namespace emu
