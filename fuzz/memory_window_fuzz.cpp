// The memory window driven by random key presses and typed texts, checked against a
// model of what it must show and store: memory keeps only confirmed two-digit bytes,
// the grid shows 15 consecutive rows within FFFF, and every refusal shows its alert.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "emulator/emulator.h"
#include "support/fuzz_check.h"
#include "support/recording_host.h"
#include "support/reuse.h"
#include "support/state_invariants.h"

namespace {

using namespace emu;
using fuzz::is_hex_text;
using test::RecordingHost;

// These are uppercase digits indexed by nibble value. hex_text and hexish_text both draw from
// them, so generated hex is always uppercase, while random strings from ConsumeRandomLengthString
// may not be.
constexpr char kHexDigits[] = "0123456789ABCDEF";

// This is the model's rule for what the window accepts: one to max uppercase digits. With max 2,
// "7" and "0A" pass, but "0a", "" and "00A" are refused.
bool is_hex_digits(const std::string& s, std::size_t max) {
  if (s.empty() || s.size() > max) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

// Fills the text from the right one nibble at a time and drops any higher bits, so hex_text(0x1FF,
// 2) gives "FF" and hex_text(0x1FF, 4) gives "01FF".
std::string hex_text(int value, int digits) {
  std::string out(digits, '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) out[i] = kHexDigits[value & 0xF];
  return out;
}

// What the window must hold: the memory and the first row's address.
struct Model {
  // The expected memory, written only by poke and by confirmed grid cells. The real window's
  // memory must match it after every refresh and at finish.
  MemoryCells memory;  // every cell "00" at the start
  int first_row = 0;
};

// One run's window, on a fresh copy of the started emulator: all a run allocates is
// freed within it.
class Run {
 public:
  Run() : host_(fuzz::fresh_host()), emu_(fuzz::started_emulator()) {}

  void open() {
    show_memory_window(emu_);
    check_grid_shows_memory();
  }
  void type_start(std::string text) { form().Edit1.text = std::move(text); }
  void type_cell(int row, int column, std::string text) {
    form().grid[row][column] = std::move(text);
  }
  void poke(int address, int value) {
    form().memory_cells.set(address, hex_text(value, 2));
    model_.memory.set(address, hex_text(value, 2));
  }

  void enter_start() {
    const std::string typed = form().Edit1.text;
    const auto before = form().grid;
    const int alerts = host_.count(AlertKind::wrong_address);
    // The typed text is captured before the handler runs, because a refusal resets Edit1 to
    // "0000".
    run_handler(emu_, [&] { confirm_start_address(emu_.machine.form3, emu_, kKeyEnter); });
    if (is_hex_digits(typed, 4)) {
      // A start beyond FF10 is clamped so the rows stay within FFFF. For example, "FFFF" gives a
      // first row of FF10, while Edit1 still shows "FFFF".
      model_.first_row = std::min(std::stoi(typed, nullptr, 16), 0xFF10);
      EMU_FUZZ_CHECK(form().Edit1.text == typed, "Edit1 keeps the text as typed");
      check_grid_shows_memory();
    } else {
      EMU_FUZZ_CHECK(host_.count(AlertKind::wrong_address) == alerts + 1,
                     "wrong address alert for " + typed);
      // A refused start leaves the first row unchanged, so check_addresses then expects the old
      // row addresses.
      EMU_FUZZ_CHECK(form().Edit1.text == "0000", "Edit1 reset, not " + form().Edit1.text);
      for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kCharColumn; ++c)
          EMU_FUZZ_CHECK(form().grid[r][c] == before[r][c], "a refused start changed the grid");
      check_character_view();
    }
    check_addresses();
  }

  void page(int key) {
    const std::string typed = form().Edit1.text;
    const auto before = form().grid;
    run_handler(emu_, [&] { page_memory_grid(emu_.machine.form3, key); });
    // An unreadable start makes paging a no-op, with no alert.
    if (!is_hex_digits(typed, 4)) {
      EMU_FUZZ_CHECK(form().grid == before && form().Edit1.text == typed,
                     "paging from the unreadable start '" + typed + "' changed the window");
      return;
    }
    int a = std::stoi(typed, nullptr, 16);
    std::string edit = typed;
    if (key == kKeyPageDown) {
      // Page Down adds F0 up to FE20. From FE20 or above, the first row becomes FE20 but Edit1
      // keeps its text: "FF00" shows rows from FE20 under "FF00". Page Up below F0 changes nothing
      // shown.
      if (a < 0xFE20) {
        a += 0xF0;
        edit = hex_text(a, 4);
      } else {
        a = 0xFE20;
      }
    } else if (a >= 0xF0) {
      a -= 0xF0;
      edit = hex_text(a, 4);
    }
    model_.first_row = a;
    EMU_FUZZ_CHECK(form().Edit1.text == edit, "Edit1 after paging from " + typed + ": " +
                                                  form().Edit1.text + ", expected " + edit);
    check_grid_shows_memory();
  }

  // Confirmed cells go to memory as two digits; a refused cell shows "00" and its
  // memory cell keeps its byte. A cell that still shows what the window last showed is
  // not written: the memory under it may have changed since (a poke).
  void enter_grid() {
    // The arrays have 17 entries so they can be indexed by grid column; column 0 holds the row
    // address and is never set.
    std::array<std::array<bool, 17>, kGridRows> refused{};
    std::array<std::array<bool, 17>, kGridRows> unchanged{};
    int refusals = 0;
    // Each cell is classified before the handler runs, because the check afterwards compares
    // against the text that was typed.
    for (int r = 1; r < kGridRows; ++r) {
      for (int c = 1; c <= 16; ++c) {
        const std::string& cell = form().grid[r][c];
        unchanged[r][c] = cell == form().refreshed_grid[r][c];
        if (unchanged[r][c]) continue;
        if (is_hex_digits(cell, 2)) {
          // The model stores every accepted cell as two digits, so a typed "7" is expected back as
          // "07".
          model_.memory.set(address_of(r, c), hex_text(std::stoi(cell, nullptr, 16), 2));
        } else {
          refused[r][c] = true;
          ++refusals;
        }
      }
    }
    const int alerts = host_.count(AlertKind::wrong_hex);
    run_handler(emu_, [&] { write_changed_cells(emu_.machine.form3, emu_, kKeyEnter); });
    // Exactly one wrong-hex alert is expected per refused cell. Unchanged cells count for nothing,
    // even if they are not valid hex.
    EMU_FUZZ_CHECK(host_.count(AlertKind::wrong_hex) == alerts + refusals,
                   "one wrong-hex alert per refused cell: " + std::to_string(refusals) +
                       " cells, " + std::to_string(host_.count(AlertKind::wrong_hex) - alerts) +
                       " alerts");
    check_addresses();
    for (int r = 1; r < kGridRows; ++r) {
      for (int c = 1; c <= 16; ++c) {
        const int a = address_of(r, c);
        const std::string& cell = form().grid[r][c];
        // Each cell is checked three ways: a refused cell must show "00", an untouched cell keeps
        // its last shown text, and a written cell shows the model's byte.
        EMU_FUZZ_CHECK(refused[r][c]     ? cell == "00"
                       : unchanged[r][c] ? cell == form().refreshed_grid[r][c]
                                         : cell == model_.memory.text(a),
                       "cell " + std::to_string(r) + "," + std::to_string(c) + " shows '" + cell +
                           "' after Enter");
        // Memory under a refused or untouched cell must still hold the model's byte. This is how a
        // poke made after the last refresh is kept.
        EMU_FUZZ_CHECK(form().memory_cells.text(a) == model_.memory.text(a),
                       "memory " + hex_text(a, 4) + " holds '" +
                           std::string(form().memory_cells.text(a)) + "', expected '" +
                           std::string(model_.memory.text(a)) + "'");
      }
    }
    check_character_view();
  }

  void show() {
    refresh_memory_window(form());
    check_grid_shows_memory();
  }

  void finish() {
    EMU_FUZZ_CHECK(host_.errors.empty(),
                   "the memory window raised the error box: " + host_.last_error());
    fuzz::check_same_memory(form().memory_cells, model_.memory);
    fuzz::check_state(emu_);
  }

 private:
  TForm3& form() { return emu_.machine.form3; }

  // Row 1 holds the first-row address, and each row adds 16. For example, with a first row of
  // 0100, row 2, column 3 is 0100 + 16 + 2 = 0112.
  int address_of(int row, int column) const {
    return (model_.first_row + 16 * (row - 1) + column - 1) & 0xFFFF;
  }

  void check_addresses() {
    for (int r = 1; r < kGridRows; ++r) {
      const std::string& text = form().grid[r][0];
      EMU_FUZZ_CHECK(text == hex_text(model_.first_row + 16 * (r - 1), 4),
                     "row " + std::to_string(r) + " address " + text + ", first row " +
                         hex_text(model_.first_row, 4));
    }
  }

  void check_character_view() {
    for (int r = 1; r < kGridRows; ++r) {
      std::string expected;
      // The expected character view is rebuilt from the cells as they are shown, not from memory,
      // so refused cells showing "00" count too.
      for (int c = 1; c <= 16; ++c) expected += character_of(form().grid[r][c]);
      EMU_FUZZ_CHECK(form().grid[r][kCharColumn] == expected,
                     "character view of row " + std::to_string(r));
    }
  }

  // After every refresh: the bytes are the model's memory, two digits each.
  void check_grid_shows_memory() {
    check_addresses();
    for (int r = 1; r < kGridRows; ++r) {
      for (int c = 1; c <= 16; ++c) {
        const std::string& cell = form().grid[r][c];
        const int a = address_of(r, c);
        // The cell, the model and the real memory must all hold the same two-digit text.
        EMU_FUZZ_CHECK(is_hex_text(cell, 2) && cell == model_.memory.text(a) &&
                           form().memory_cells.text(a) == cell,
                       "cell " + std::to_string(r) + "," + std::to_string(c) + " shows '" + cell +
                           "', memory " + hex_text(a, 4) + " holds '" +
                           std::string(model_.memory.text(a)) + "'");
      }
    }
    check_character_view();
  }

  RecordingHost& host_;
  Emulator emu_;
  Model model_;
};

// The result is one to max uppercase digits. With max 5, start texts can be too long to accept;
// with max 3, cells can be refused for width alone.
std::string hexish_text(FuzzedDataProvider& in, std::size_t max) {
  const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(1, max);
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += kHexDigits[in.ConsumeIntegralInRange(0, 15)];
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  Run run;
  run.open();
  // The run stops after 64 actions, or earlier when the input runs out, so short inputs end
  // quickly.
  for (int actions = 0; actions < 64 && in.remaining_bytes() > 0; ++actions) {
    switch (in.ConsumeIntegralInRange(0, 9)) {
      case 0:
        run.type_start(in.ConsumeRandomLengthString(8));
        break;
      case 1:
        run.type_start(hexish_text(in, 5));
        break;
      case 2:
        run.enter_start();
        break;
      case 3:
        run.page(kKeyPageDown);
        break;
      case 4:
        run.page(kKeyPageUp);
        break;
      case 5: {
        const int row = in.ConsumeIntegralInRange(1, kGridRows - 1);
        // The column may reach kCharColumn, so text can be typed into the character view, which
        // enter_grid never reads back.
        const int column = in.ConsumeIntegralInRange(1, kCharColumn);
        run.type_cell(row, column, in.ConsumeRandomLengthString(4));
        break;
      }
      case 6: {
        const int row = in.ConsumeIntegralInRange(1, kGridRows - 1);
        const int column = in.ConsumeIntegralInRange(1, 16);
        run.type_cell(row, column, hexish_text(in, 3));
        break;
      }
      case 7:
        run.enter_grid();
        break;
      case 8:
        run.show();
        break;
      case 9: {
        // The byte changes behind the window, without a refresh. This is what the unchanged-cell
        // rule in enter_grid protects.
        const int address = in.ConsumeIntegralInRange(0, kMemorySize - 1);
        run.poke(address, in.ConsumeIntegralInRange(0, 255));
        break;
      }
    }
  }
  // The whole memory is compared here, not just the rows on screen, along with the shared state
  // checks and the absence of any error box.
  run.finish();
  return 0;
}
