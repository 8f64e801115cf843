#include "panels_json.h"

#include "emulator/emulator.h"
#include "engine/machine_code.h"
#include "engine/narrate.h"

namespace emu::web {

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out + '"';
}

namespace {

constexpr std::string_view role_name(ByteRole role) {
  switch (role) {
    case ByteRole::opcode:
      return "opcode";
    case ByteRole::addressing:
      return "addressing";
    case ByteRole::displacement:
      return "displacement";
    case ByteRole::immediate:
      return "immediate";
  }
  return "opcode";
}

}  // namespace

std::string narration_json(const Emulator& emu) {
  const NarrationLog& log = emu.narration;
  const Language language = emu.form1.language;
  std::string out = "{\"instruction\":";
  out += quoted(log.steps.empty()
                    ? std::string()
                    : describe_instruction(log.instruction_row, log.instruction_text, language));
  out += ",\"steps\":[";
  const std::size_t first_of_call = log.steps.size() - log.call_steps;
  for (std::size_t i = 0; i < log.steps.size(); ++i) {
    const NarratedStep& s = log.steps[i];
    if (i > 0) out += ',';
    out += "{\"step\":" + std::to_string(s.number) +
           ",\"phase\":" + quoted(step_phase(s, language)) +
           ",\"transfer\":" + quoted(step_transfer(s)) +
           ",\"text\":" + quoted(step_text(s, language)) +
           ",\"current\":" + (i >= first_of_call ? "true" : "false") + "}";
  }
  return out + "]}";
}

std::string code_bytes_json(const TForm1& form) {
  std::string out = "[";
  for (int line = 0; line < form.Memo1.line_count(); ++line) {
    if (line > 0) out += ',';
    out += '[';
    bool first = true;
    for (const CodeByte& byte : line_code(form, line)) {
      if (!first) out += ',';
      first = false;
      out += "[" + quoted(byte.bus) + "," + quoted(role_name(byte.role)) + "]";
    }
    out += ']';
  }
  return out + "]";
}

}  // namespace emu::web
