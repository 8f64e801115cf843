#pragma once
// Trace export: the trace as CSV in UTF-8 with a byte-order mark, so a spreadsheet opens
// it with its Greek intact; one row per step performed, the texts in the current language.

#include <functional>
#include <string>
#include <string_view>

namespace emu {

struct Emulator;

// The file piece by piece, the header first: `write` takes each piece and says false to
// stop. False when a write failed.
bool write_trace_csv(const Emulator& emu, const std::function<bool(std::string_view)>& write);

// The whole file as one text.
std::string trace_csv(const Emulator& emu);

// Writes the trace to `path` the safe way Save writes, as it is made; a path that cannot
// be written gets the message Save gives. When older calls were dropped, a message says
// how many the file leaves out.
void export_trace(Emulator& emu, const std::string& path);

}  // namespace emu
