#include "cli/session.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <vector>

#include "assembler/program_editor.h"
#include "assembler/recognisers.h"
#include "cli/core_calls.h"
#include "cli/script_host.h"
#include "cli/state_output.h"
#include "cli/virtual_clock.h"
#include "machine/register_editing.h"

namespace emu::cli {

namespace {

// A line that is not a valid command.
struct ScriptError {
  std::string what;
};

// The words of a command line, split at single spaces, with the rest of the line kept
// for the commands that take a TEXT.
class Words {
 public:
  explicit Words(std::string_view line) : line_(line) {}

  // The next word; an error when the line has ended.
  std::string_view word(std::string_view what) {
    if (pos_ > line_.size()) throw ScriptError{"missing " + std::string(what)};
    const auto space = line_.find(' ', pos_);
    const auto end = space == std::string_view::npos ? line_.size() : space;
    const std::string_view w = line_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (w.empty()) throw ScriptError{"missing " + std::string(what)};
    return w;
  }
  bool at_end() const { return pos_ > line_.size(); }
  // Everything after the words taken so far and one space; empty when nothing follows.
  std::string_view text() {
    const std::string_view rest = at_end() ? std::string_view{} : line_.substr(pos_);
    pos_ = line_.size() + 1;
    return rest;
  }
  void finish() const {
    if (!at_end()) throw ScriptError{"unexpected '" + std::string(line_.substr(pos_)) + "'"};
  }

 private:
  std::string_view line_;
  std::size_t pos_ = 0;
};

long long decimal(std::string_view text, std::string_view what, long long min, long long max) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || text[0] == '-' ||
      value < min || value > max)
    throw ScriptError{std::string(what) + " must be a number from " + std::to_string(min) + " to " +
                      std::to_string(max) + ", not '" + std::string(text) + "'"};
  return value;
}

int hex_address(std::string_view text) {
  if (!is_hex_word(text))
    throw ScriptError{"'" + std::string(text) + "' is not an address (1 to 4 hex digits)"};
  return to_int(text);
}

class Session {
 public:
  explicit Session(std::ostream& out) : out_(out), host_(out, emu_) { start_up(emu_, host_); }

  void execute(std::string_view line);

 private:
  void editor_command(std::string_view command, Words& words);
  void memory_command(Words& words);
  void set_field(std::string_view name, std::string_view text);

  std::ostream& out_;
  ScriptHost host_;
  Emulator emu_;
  VirtualClock clock_;
};

void Session::execute(std::string_view line) {
  Words words(line);
  const std::string_view command = words.word("command");

  if (command == "new" || command == "open" || command == "save" || command == "reload" ||
      command == "caret" || command == "type" || command == "erase" || command == "enter" ||
      command == "line") {
    editor_command(command, words);
  } else if (command == "step") {
    const long long n = words.at_end() ? 1 : decimal(words.word("N"), "N", 0, 100'000'000);
    words.finish();
    for (long long i = 0; i < n; ++i) step_click(emu_, Sender::im_single_step);
  } else if (command == "run") {
    words.finish();
    step_click(emu_, Sender::im_run);
  } else if (command == "wait") {
    const long long ms = decimal(words.word("MS"), "MS", 0, 1'000'000'000);
    words.finish();
    clock_.wait(emu_, ms);
  } else if (command == "tick") {
    const std::string_view timer = words.word("timer");
    if (timer != "timer1" && timer != "timer2")
      throw ScriptError{"tick takes timer1 or timer2, not '" + std::string(timer) + "'"};
    const long long n = words.at_end() ? 1 : decimal(words.word("N"), "N", 0, 100'000'000);
    words.finish();
    for (long long i = 0; i < n; ++i) {
      if (timer == "timer1")
        tick_timer1(emu_);
      else
        tick_timer2(emu_);
    }
  } else if (command == "speed") {
    const int p = static_cast<int>(decimal(words.word("P"), "P", TrackBar::kMin, TrackBar::kMax));
    words.finish();
    TrackBar1Change(emu_.form1, p);
  } else if (command == "set") {
    const std::string_view name = words.word("FIELD");
    set_field(name, words.text());
  } else if (command == "clear-memory" || command == "clear-registers" ||
             command == "unlock-registers") {
    words.finish();
    if (command == "clear-memory") N4Click(emu_);
    if (command == "clear-registers") N5Click(emu_);
    if (command == "unlock-registers") N6Click(emu_);
  } else if (command == "poke") {
    const int address = hex_address(words.word("ADDR"));
    std::vector<std::string> bytes;
    do {
      const std::string_view hh = words.word("HH");
      if (!is_hex_byte(hh))
        throw ScriptError{"'" + std::string(hh) + "' is not a byte (1 or 2 hex digits)"};
      bytes.push_back(hex2(to_int(hh)));
    } while (!words.at_end());
    if (address + static_cast<long long>(bytes.size()) > kMemorySize)
      throw ScriptError{"the bytes run past FFFF"};
    for (std::size_t i = 0; i < bytes.size(); ++i) emu_.form3.memory_cells[address + i] = bytes[i];
  } else if (command == "memory") {
    memory_command(words);
  } else if (command == "print") {
    std::vector<std::string> lines;
    do {
      const std::string_view name = words.word("NAME");
      const auto value = print_value(emu_, name);
      if (!value) throw ScriptError{"unknown name '" + std::string(name) + "'"};
      lines.push_back(std::string(name) + "=" + *value);
    } while (!words.at_end());
    for (const auto& l : lines) out_ << l << '\n';
  } else if (command == "mem") {
    const int address = hex_address(words.word("ADDR"));
    const long long count =
        words.at_end() ? 16 : decimal(words.word("COUNT"), "COUNT", 0, kMemorySize);
    words.finish();
    out_ << "mem " << hex4(address) << "=";
    for (long long i = 0; i < count && address + i < kMemorySize; ++i)
      out_ << (i ? " " : "") << emu_.form3.memory_cells[address + i];
    out_ << '\n';
  } else if (command == "dump") {
    words.finish();
    out_ << dump_json(emu_) << '\n';
  } else {
    throw ScriptError{"unknown command '" + std::string(command) + "'"};
  }
  clock_.sync(emu_);
}

void Session::editor_command(std::string_view command, Words& words) {
  if (command == "open" || command == "save") {
    const std::string_view path = words.text();
    host_.answer_dialog_with(path.empty() ? std::nullopt : std::optional<std::string>(path));
    if (command == "open")
      file_open(emu_);
    else
      file_save(emu_);
    host_.answer_dialog_with(std::nullopt);
    return;
  }
  if (command == "type" || command == "line") {
    const std::string_view text = words.text();
    editor_type_text(emu_, text);
    if (command == "line") editor_press_enter(emu_);
    return;
  }
  if (command == "caret") {
    const int line = static_cast<int>(decimal(words.word("LINE"), "LINE", 0, 1'000'000));
    words.finish();
    editor_set_caret(emu_, line);
    return;
  }
  words.finish();
  if (command == "new") file_new(emu_);
  if (command == "reload") file_reload(emu_);
  if (command == "erase") editor_erase_line(emu_);
  if (command == "enter") editor_press_enter(emu_);
}

void Session::set_field(std::string_view name, std::string_view text) {
  const auto id = field_by_name(name);
  if (!id) throw ScriptError{"unknown field '" + std::string(name) + "'"};
  TForm1& form = emu_.form1;
  if (form.field(*id).read_only) return;
  form.set(*id, std::string(text));
  for (FieldId reg : kRegisterFields)
    if (reg == *id) run_handler(emu_, [&] { register_exit(emu_, reg); });
}

void Session::memory_command(Words& words) {
  if (words.at_end()) {
    Image4Click(emu_);
    return;
  }
  const std::string_view action = words.word("memory action");
  TForm3& form = emu_.form3;
  const auto require_open = [&] {
    if (!form.visible) throw ScriptError{"the memory window is not open"};
  };
  if (action == "edit" || action == "start") {
    const std::string_view text = words.text();
    require_open();
    form.Edit1.text = std::string(text);
    if (action == "start") run_handler(emu_, [&] { Edit1KeyPress(emu_, kKeyEnter); });
  } else if (action == "pagedown" || action == "pageup" || action == "enter" || action == "close") {
    words.finish();
    require_open();
    if (action == "pagedown") run_handler(emu_, [&] { StringGrid1KeyDown(emu_, kKeyPageDown); });
    if (action == "pageup") run_handler(emu_, [&] { StringGrid1KeyDown(emu_, kKeyPageUp); });
    if (action == "enter") run_handler(emu_, [&] { StringGrid1KeyPress(emu_, kKeyEnter); });
    if (action == "close") close_memory_window(form);
  } else if (action == "cell") {
    const int row = static_cast<int>(decimal(words.word("ROW"), "ROW", 1, kGridRows - 1));
    const int col = static_cast<int>(decimal(words.word("COL"), "COL", 1, 16));
    const std::string_view text = words.text();
    require_open();
    form.grid[row][col] = std::string(text);
  } else {
    throw ScriptError{"unknown memory action '" + std::string(action) + "'"};
  }
}

}  // namespace

int run_script(std::istream& in, std::ostream& out, std::ostream& err) {
  Session session(out);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    try {
      session.execute(line);
    } catch (const ScriptError& error) {
      out.flush();
      err << "emu8088-cli: line " << number << ": " << error.what << '\n';
      return 2;
    }
  }
  return 0;
}

}  // namespace emu::cli
