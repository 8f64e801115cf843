#include "assembler/line_assembler.h"

#include <algorithm>
#include <string>

#include "assembler/line_classifier.h"
#include "assembler/recognisers.h"
#include "emulator/emulator.h"

namespace emu {

namespace {

constexpr std::int32_t kProgramStart = 0x100;
constexpr char32_t kEnter = U'\r';

std::int32_t address_of_line(const TForm1& f, int line) {
  std::int32_t address = kProgramStart;
  for (int i = 0; i < std::min(line, kTableRows); ++i)
    address += row_length(f.instr_table[static_cast<std::size_t>(i)]);
  return address;
}

// Opens an empty row for a line the editor opens; rows below move down, the last drops.
void open_row(TForm1& f, int row) {
  if (row >= kTableRows) return;
  auto& table = f.instr_table;
  std::move_backward(table.begin() + row, table.end() - 1, table.end());
  table[static_cast<std::size_t>(row)] = {};
  for (auto* marks : {&f.refused_lines, &f.breakpoints}) {
    std::move_backward(marks->begin() + row, marks->end() - 1, marks->end());
    (*marks)[static_cast<std::size_t>(row)] = false;
  }
}

// Writes the address of each of `line_count` editor lines, refitting every jump to its
// address; a conditional jump out of reach loses its class and is marked.
void realign(TForm1& f, int line_count) {
  f.Memo2.lines.assign(static_cast<std::size_t>(std::max(line_count, 1)), std::string());
  std::int32_t address = kProgramStart;
  for (std::size_t i = 0; i < f.Memo2.lines.size(); ++i) {
    f.Memo2.lines[i] = hex4(address);
    if (i >= static_cast<std::size_t>(kTableRows)) continue;
    InstrRow& row = f.instr_table[i];
    if (!fit_jump(row, address)) {
      row = {};
      f.refused_lines[i] = true;
    }
    address += row_length(row);
  }
  index_addresses(f);
}

void refuse_caret_line(Emulator& emu, int r) {
  show_alert(emu, AlertKind::syntax);
  Memo& memo = emu.form1.Memo1;
  if (r >= 0 && r < memo.line_count()) memo.lines[static_cast<std::size_t>(r)].clear();
}

}  // namespace

void Memo1KeyPress(Emulator& emu, char32_t& key) {
  TForm1& f = emu.form1;
  if (key != kEnter) return;
  if (f.Memo1.read_only) {
    key = 0;
    return;
  }
  emu.history.clear();

  const int r = f.Memo1.caret_line;
  const int line_count = f.Memo1.line_count();
  if (r < 0 || r >= kTableRows) {
    key = 0;
    refuse_caret_line(emu, r);
    return;
  }

  const auto row = static_cast<std::size_t>(r);
  f.instr_table[row] = {};
  f.refused_lines[row] = false;
  const std::int32_t address = address_of_line(f, r);
  const std::string line = r < line_count ? f.Memo1.lines[row] : std::string();
  Classified result = classify_line(line, address);
  if (result.verdict != Verdict::accepted) {
    realign(f, line_count);
    key = 0;
    refuse_caret_line(emu, r);
    return;
  }

  f.instr_table[row] = std::move(result.row);
  open_row(f, r + 1);
  realign(f, std::max(line_count, r + 1) + 1);
}

void forget_line(Emulator& emu, int line) {
  TForm1& f = emu.form1;
  if (line < 0 || line >= kTableRows) return;
  f.instr_table[static_cast<std::size_t>(line)] = {};
  f.refused_lines[static_cast<std::size_t>(line)] = false;
  realign_program(emu);
}

void realign_program(Emulator& emu) { realign(emu.form1, emu.form1.Memo1.line_count()); }

}  // namespace emu
