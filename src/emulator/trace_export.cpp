#include "emulator/trace_export.h"

#include "assembler/program_files.h"
#include "emulator/csv.h"
#include "emulator/emulator.h"

namespace emu {

namespace {

std::string changes_text(const TracedCall& call) {
  std::string text;
  for (const TracedChange& c : call.changes) {
    if (!text.empty()) text += ';';
    text += c.name() + '=' + c.value;
  }
  return text;
}

}  // namespace

std::string trace_csv(const Emulator& emu) {
  const Language language = emu.form1.language;
  std::string out = "\xEF\xBB\xBF";
  put_csv_row(out, {"call", "line", "address", "instruction", "micro_step", "phase", "transfer",
                    "text", "changes"});
  std::size_t number = 0;
  emu.trace.for_each([&](const TracedCall& call) {
    const std::string call_number = std::to_string(++number);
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
  });
  return out;
}

void export_trace(Emulator& emu, const std::string& path) {
  write_file_or_tell(emu, path, trace_csv(emu));
}

}  // namespace emu
