#pragma once
// What the page's panels show that the driver's dump leaves out, as JSON texts.

#include <string>
#include <string_view>

namespace emu {
struct Emulator;
struct TForm1;
}  // namespace emu

namespace emu::web {

// The command table for the page: [{"name", "menu", "keys": [...]}], the keys the page
// listens for (its own where the browser keeps the desktop's).
std::string commands_json();

// The names of the commands that may be given now.
std::string enabled_commands_json(const Emulator& emu);

// The names of the commands whose menu entries are checked now (what they turn on is on).
std::string checked_commands_json(const Emulator& emu);

// The narration panel: the running instruction in words and its steps so far, the last
// call's marked: {"instruction": ..., "steps": [{step, phase, transfer, text, current}]}.
std::string narration_json(const Emulator& emu);

// Predict's panel in words, as the core words it: {"question", "choices": [4 texts],
// "value_question", "verdict", "score", "typed_not_hex"}; empty texts while predict is off.
std::string predict_json(const Emulator& emu);

// What each editor line's instruction bytes are, for the code column's tooltips: one
// text a line, empty for a line without bytes.
std::string code_explanations_json(const TForm1& form);

}  // namespace emu::web
