/*
 * Turns the trace into CSV text. for_each_traced_call hands each call in turn to write_trace_csv,
 * which adds one row per narrated step, repeating the call's columns and its joined changes on
 * every row. The rows collect in a buffer that goes to the caller's writer in pieces. trace_csv
 * gathers those pieces into one string, and export_trace feeds them to save_file_safely.
 */
#include "emulator/trace_export.h"

#include "assembler/safe_save.h"
#include "emulator/csv.h"
#include "emulator/emulator.h"
#include "emulator/program_files.h"
#include "emulator/trace.h"

namespace emu {

namespace {

// Each change becomes name=value, with ';' between changes, e.g. "e_a_l=12;mem.0010=FF". A call
// with no changes gives an empty text.
std::string changes_text(const TracedCall& call) {
  std::string text;
  for (const TracedChange& c : call.changes) {
    if (!text.empty()) text += ';';
    text += c.name() + '=' + c.value;
  }
  return text;
}

}  // namespace

bool write_trace_csv(const Emulator& emu, const std::function<bool(std::string_view)>& write) {
  // Rows gather here and go out in pieces of about this size.
  constexpr std::size_t kPiece = std::size_t{64} << 10;
  const Language language = emu.machine.form1.language;
  std::string out = "\xEF\xBB\xBF";
  put_csv_row(out, {"call", "line", "address", "instruction", "micro_step", "phase", "transfer",
                    "text", "changes"});
  bool ok = true;
  for_each_traced_call(emu, [&](const TracedCall& call) {
    const std::string call_number = std::to_string(call.number);
    const std::string line = std::to_string(call.line);
    const std::string micro_step = std::to_string(call.micro_step);
    const std::string changes = changes_text(call);
    const auto row = [&](std::string_view phase, std::string_view transfer, std::string_view text) {
      put_csv_row(out, {call_number, line, call.address, call.instruction, micro_step, phase,
                        transfer, text, changes});
    };
    // A call whose steps the narration does not tell still shows what it changed.
    if (call.steps.empty()) row("", "", "");
    for (const NarratedStep& step : call.steps)
      row(step_phase(step, language), step_transfer(step), step_text(step, language));
    // A piece goes out only once the buffer reaches kPiece, so it can run over by one call's rows.
    // A false from the writer ends the walk.
    if (out.size() >= kPiece) {
      ok = write(out);
      out.clear();
    }
    return ok;
  });
  // The last piece is written only if every earlier write succeeded. With an empty history it is
  // just the mark and the header.
  return ok && write(out);
}

std::string trace_csv(const Emulator& emu) {
  std::string all;
  write_trace_csv(emu, [&](std::string_view piece) {
    all += piece;
    return true;
  });
  return all;
}

void export_trace(Emulator& emu, const std::string& path) {
  const Language language = emu.machine.form1.language;
  if (save_file_safely(path_from_utf8(path), [&](const ByteWriter& write) {
        return write_trace_csv(emu, write);
      }) != SaveResult::saved) {
    emu.host->show_message(format_message(MessageKey::file_not_saved, language, {path}));
    return;
  }
  // With n dropped calls, {0} is n and {1} is n+1, the number of the first call the file holds.
  // For example, 5 dropped means the file starts at call 6.
  if (emu.history.dropped() > 0)
    emu.host->show_message(format_message(MessageKey::trace_earlier_calls_left_out, language,
                                          {std::to_string(emu.history.dropped()),
                                           std::to_string(emu.history.dropped() + 1)}));
}

}  // namespace emu
