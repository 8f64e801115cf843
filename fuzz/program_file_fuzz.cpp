// The program-file loader on random bytes of any length and encoding. Opening never
// fails hard: the editor shows at most 100 lines with their addresses and rows that
// agree, every line valid UTF-8. Saving what was opened and opening it again gives the
// same program, whatever its text.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "emulator/emulator.h"
#include "emulator/program_files.h"
#include "support/fuzz_check.h"
#include "support/program_invariants.h"
#include "support/recording_host.h"
#include "support/reuse.h"
#include "support/state_invariants.h"

namespace {

using namespace emu;

// A folder of this process's own for the files of every run.
// It outlives the static destructors, so the exit handler can still remove it.
const std::string& work_folder() {
  static const std::string& folder = *[] {
    auto* pattern = new std::string("/tmp/emu8088-fuzz-XXXXXX");
    if (mkdtemp(pattern->data()) == nullptr) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(work_folder(), ignored);
    });
    return pattern;
  }();
  return folder;
}

void write_file(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) std::abort();
}

struct Program {
  std::vector<std::string> lines;
  std::vector<std::string> addresses;
  InstrTable table;
  std::array<bool, kTableRows> refused;
};

Program program_of(const TForm1& form) {
  return {form.Memo1.lines, form.Memo2.lines, form.instr_table, form.refused_lines};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  test::RecordingHost& host = fuzz::fresh_host();
  Emulator emu = fuzz::started_emulator();

  const std::string opened = work_folder() + "/program.txt";
  write_file(opened, data, size);
  host.next_path = opened;
  run_handler(emu, [&] { open_program(emu); });
  EMU_FUZZ_CHECK(host.errors.empty(), "opening raised the error box: " + host.last_error());
  EMU_FUZZ_CHECK(host.alerts.empty(), "opening showed an alert");
  EMU_FUZZ_CHECK(host.messages.size() <= 1,
                 std::to_string(host.messages.size()) + " message boxes");
  const bool has_nul = std::find(data, data + size, 0) != data + size;
  EMU_FUZZ_CHECK(!has_nul || (host.messages.size() == 1 && emu.machine.form1.Memo1.lines.empty()),
                 "a file with a NUL byte was opened as text");
  fuzz::check_state(emu);
  // A refused file leaves the editor as it was: nothing opened to check or save.
  if (has_nul) return 0;
  fuzz::check_opened_program(emu.machine.form1);

  // Save and open again: the same program.
  const Program first = program_of(emu.machine.form1);
  const std::size_t messages = host.messages.size();
  host.next_path = work_folder() + "/saved.txt";
  run_handler(emu, [&] { save_program_as(emu); });
  EMU_FUZZ_CHECK(host.messages.size() == messages, "saving failed");
  run_handler(emu, [&] { open_program(emu); });
  EMU_FUZZ_CHECK(host.messages.size() == messages, "the saved file could not be opened");
  const Program second = program_of(emu.machine.form1);
  for (std::size_t r = 0; r < std::max(first.lines.size(), second.lines.size()); ++r) {
    const auto at = [r](const std::vector<std::string>& v) {
      return r < v.size() ? "'" + v[r] + "'" : std::string("none");
    };
    EMU_FUZZ_CHECK(
        at(first.lines) == at(second.lines) && at(first.addresses) == at(second.addresses),
        "line " + std::to_string(r) + " was " + at(first.addresses) + " " + at(first.lines) +
            ", saved and opened again it is " + at(second.addresses) + " " + at(second.lines));
  }
  EMU_FUZZ_CHECK(first.table == second.table && first.refused == second.refused,
                 "the saved program classifies differently when opened again");
  return 0;
}
