#pragma once
// What the page's panels show that the driver's dump leaves out, as JSON texts.

#include <string>
#include <string_view>

namespace emu {
struct Emulator;
struct TForm1;
}  // namespace emu

namespace emu::web {

// `text` as a JSON string.
std::string quoted(std::string_view text);

// The narration panel: the running instruction in words and its steps so far, the last
// call's marked: {"instruction": ..., "steps": [{step, phase, transfer, text, current}]}.
std::string narration_json(const Emulator& emu);

// Each editor line's instruction bytes with what each byte is, for the code column's
// explanations: [[[bus text, role], ...], ...], one array a line.
std::string code_bytes_json(const TForm1& form);

}  // namespace emu::web
