#include "emulator/trace_export.h"

#include "assembler/program_files.h"
#include "emulator/emulator.h"

namespace emu {

namespace {

// A field in quotes when it holds a comma, a quote or a line break, its quotes doubled.
void put_field(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void put_row(std::string& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view field : fields) {
    if (!first) out += ',';
    put_field(out, field);
    first = false;
  }
  out += "\r\n";
}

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
  put_row(out, {"call", "line", "address", "instruction", "micro_step", "phase", "transfer", "text",
                "changes"});
  std::size_t number = 0;
  emu.trace.for_each([&](const TracedCall& call) {
    const std::string call_number = std::to_string(++number);
    const std::string line = std::to_string(call.line);
    const std::string micro_step = std::to_string(call.micro_step);
    const std::string changes = changes_text(call);
    const auto row = [&](std::string_view phase, std::string_view transfer, std::string_view text) {
      put_row(out, {call_number, line, call.address, call.instruction, micro_step, phase, transfer,
                    text, changes});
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
