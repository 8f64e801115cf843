// The program editor driven by random key presses, lines, Enters, erasures and caret
// moves. After every action the table stays in step with the editor: rows, address
// column and lines agree, every address is four hex digits, and the lines edited since
// their last Enter are the only ones whose rows may lag behind.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "emulator/emulator.h"
#include "emulator/program_editor.h"
#include "emulator/program_files.h"
#include "machine/cp1253.h"
#include "support/fuzz_check.h"
#include "support/program_invariants.h"
#include "support/program_lines.h"
#include "support/recording_host.h"
#include "support/reuse.h"
#include "support/state_invariants.h"

namespace {

using namespace emu;

class Editor {
 public:
  Editor() : emu_(fuzz::started_emulator()) {
    host_ = &fuzz::fresh_host();
    run_handler(emu_, [&] { new_program(emu_); });
  }

  Memo& memo() { return emu_.machine.form1.Memo1; }

  // Any key but a line feed, which the front ends never pass as a character.
  void type(char32_t ch) {
    if (ch == U'\r') return enter();
    if (ch == U'\n') return;
    const std::vector<std::string> before = memo().lines;
    run_handler(emu_, [&] { editor_type(emu_, ch); });
    if (before.empty() && !memo().lines.empty()) dirty_.assign(memo().lines.size(), false);
    mark_changed(before);
  }

  void type_line(const std::string& utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) type(next_utf8(utf8, pos).value_or(U'\uFFFD'));
  }

  void enter() {
    const int caret = memo().caret_line;
    const std::size_t count = memo().lines.size();
    const int alerts = host_->count(AlertKind::syntax);
    run_handler(emu_, [&] { editor_enter(emu_); });
    if (memo().lines.size() == count + 1) {
      // Accepted: the line is classified and an empty line opens below it.
      EMU_FUZZ_CHECK(host_->count(AlertKind::syntax) == alerts, "an accepted line showed an alert");
      dirty_[static_cast<std::size_t>(caret)] = false;
      dirty_.insert(dirty_.begin() + caret + 1, false);
      EMU_FUZZ_CHECK(memo().caret_line == caret + 1, "the caret did not move to the new line");
    } else {
      EMU_FUZZ_CHECK(memo().lines.size() == count, "Enter removed a line");
      EMU_FUZZ_CHECK(host_->count(AlertKind::syntax) == alerts + 1,
                     "a refused line showed no alert");
      EMU_FUZZ_CHECK(memo().caret_line == caret, "the caret left a refused line");
      if (caret >= 0 && static_cast<std::size_t>(caret) < count) {
        EMU_FUZZ_CHECK(memo().lines[static_cast<std::size_t>(caret)].empty(),
                       "a refused line was not erased");
        dirty_[static_cast<std::size_t>(caret)] = false;
      }
    }
  }

  void erase() {
    const std::vector<std::string> before = memo().lines;
    run_handler(emu_, [&] { editor_erase(emu_); });
    mark_changed(before);
  }

  void caret(int line) { editor_set_caret(emu_, line); }

  void check() {
    EMU_FUZZ_CHECK(host_->errors.empty(),
                   "the editor raised the error box: " + host_->last_error());
    fuzz::check_typed_program(emu_.machine.form1, dirty_);
  }

  void finish() {
    check();
    fuzz::check_state(emu_);
  }

  const std::vector<std::string>& addresses() const { return emu_.machine.form1.Memo2.lines; }

 private:
  // A line whose text changed no longer matches its row until it is entered again.
  void mark_changed(const std::vector<std::string>& before) {
    EMU_FUZZ_CHECK(memo().lines.size() == before.size() || before.empty(),
                   "typing changed the number of lines");
    for (std::size_t r = 0; r < memo().lines.size(); ++r)
      if (r >= before.size() || memo().lines[r] != before[r]) dirty_[r] = true;
  }

  Emulator emu_;
  test::RecordingHost* host_ = nullptr;
  std::vector<bool> dirty_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  Editor editor;
  editor.check();
  for (int actions = 0; actions < 300 && in.remaining_bytes() > 0; ++actions) {
    switch (in.ConsumeIntegralInRange(0, 9)) {
      case 0:
      case 1:
      case 2:
        editor.type_line(fuzz::program_line(in, editor.addresses()));
        editor.enter();
        break;
      case 3:
        editor.type_line(fuzz::program_line(in, editor.addresses()));
        break;
      case 4:
        editor.type(in.ConsumeIntegralInRange<char32_t>(0, 0x10FFFF));
        break;
      case 5:
        editor.type_line(in.ConsumeRandomLengthString(8));
        break;
      case 6:
        editor.enter();
        break;
      case 7:
        editor.erase();
        break;
      case 8:
        editor.caret(in.ConsumeIntegralInRange(-3, 110));
        break;
      case 9:
        editor.caret(static_cast<int>(editor.memo().lines.size()) - 1);
        break;
    }
    editor.check();
  }
  editor.finish();
  return 0;
}
