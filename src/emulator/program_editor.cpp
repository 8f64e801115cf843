/*
 * Turns single editor actions into changes to Memo1's lines and caret and to the form's
 * instruction table, refused marks and breakpoints. Each line is classified through
 * enter_caret_line, and a refused line goes through the same status and syntax-alert path. Each
 * edit that changes text is wrapped in a TextChange that is created before the edit and finished
 * after it. Paste and Enter also clear the history.
 */
#include "emulator/program_editor.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "assembler/canonical_line.h"
#include "assembler/line_assembler.h"
#include "assembler/program_text.h"
#include "emulator/editor_undo.h"
#include "emulator/emulator.h"
#include "emulator/program_files.h"
#include "emulator/run_control.h"
#include "machine/cp1253.h"

namespace emu {

namespace {

constexpr char32_t kEnter = U'\r';

// Null when the caret is outside the lines, including in an empty editor.
std::string* caret_line_text(Memo& memo) {
  const int r = memo.caret_line;
  if (r < 0 || r >= memo.line_count()) return nullptr;
  return &memo.lines[static_cast<std::size_t>(r)];
}

// Reports line r as 1-based, so r = 4 shows "5". The text is erased only when r is a real line,
// because a caret past the table may have none.
void refuse_caret_line(Emulator& emu, int r, Verdict verdict) {
  TForm1& f = emu.machine.form1;
  f.refusal = refusal_message(verdict);
  set_status(emu, MessageKey::status_refused_line, std::to_string(r + 1), f.refusal);
  show_alert(emu, AlertKind::syntax);
  Memo& memo = f.Memo1;
  if (r >= 0 && r < memo.line_count()) memo.lines[static_cast<std::size_t>(r)].clear();
}

}  // namespace

void assemble_on_enter(Emulator& emu, char32_t& key) {
  TForm1& f = emu.machine.form1;
  // Only Enter is handled; any other key comes back unchanged.
  if (key != kEnter) return;
  if (f.Memo1.read_only) {
    key = 0;
    return;
  }
  // The history is cleared before the line is classified, so a refused line clears it too.
  emu.clear_history();

  const int r = f.Memo1.caret_line;
  // A caret at or past kTableRows has no table row, so the line is refused as line_limit without
  // being classified.
  if (r < 0 || r >= kTableRows) {
    key = 0;
    refuse_caret_line(emu, r, Verdict::line_limit);
    return;
  }

  const Verdict verdict = enter_caret_line(emu.machine);
  // Setting key to 0 tells editor_enter not to open a new line, so the caret stays on the refused
  // line.
  if (verdict != Verdict::accepted) {
    key = 0;
    refuse_caret_line(emu, r, verdict);
  }
}

void editor_set_caret(Emulator& emu, int line) {
  Memo& memo = emu.machine.form1.Memo1;
  // Clamps into the existing lines; with 3 lines, 7 becomes 2, and an empty editor gives max(-1,
  // 0) = 0.
  memo.caret_line = std::clamp(line, 0, std::max(memo.line_count() - 1, 0));
  // Keys typed after the caret went elsewhere make a change of their own.
  EditorHistory& history = emu.machine.form1.editor_history;
  if (memo.caret_line != history.typing_line) history.typing_line = -1;
}

void editor_type(Emulator& emu, char32_t ch) {
  if (ch == kEnter) {
    editor_enter(emu);
    return;
  }
  char32_t key = ch;
  assemble_on_enter(emu, key);
  Memo& memo = emu.machine.form1.Memo1;
  // A control character is a key press but shows nothing in the line.
  if (key == 0 || memo.read_only || key < 0x20 || key == 0x7F) return;
  // An empty editor puts the caret at 0, so the line created below is the one typed into.
  if (memo.lines.empty()) memo.caret_line = 0;
  editor_set_caret(emu, memo.caret_line);
  TextChange change(emu, memo.caret_line);
  if (memo.lines.empty()) memo.lines.emplace_back();
  append_utf8(*caret_line_text(memo), key);
  change.finish();
}

void editor_enter(Emulator& emu) {
  Memo& memo = emu.machine.form1.Memo1;
  if (memo.read_only) {
    char32_t key = kEnter;
    assemble_on_enter(emu, key);
    return;
  }
  // Opened before classification because a refused line is erased, and that erasure belongs to
  // this change.
  TextChange change(emu, -1, memo.caret_line);
  char32_t key = kEnter;
  assemble_on_enter(emu, key);
  if (key != 0) {
    // The clamp keeps the insert inside the vector; with 3 lines and the caret on 2, the new line
    // goes at index 3, the end.
    const int below = std::clamp(memo.caret_line + 1, 0, memo.line_count());
    memo.lines.insert(memo.lines.begin() + below, std::string());
    memo.caret_line = below;
  }
  change.finish();
}

void editor_erase(Emulator& emu) {
  Memo& memo = emu.machine.form1.Memo1;
  if (memo.read_only) return;
  std::string* text = caret_line_text(memo);
  if (text == nullptr) return;
  TextChange change(emu, -1);
  text->clear();
  // Drops the line's table state along with its text.
  forget_line(emu.machine, memo.caret_line);
  change.finish();
}

void editor_paste(Emulator& emu, std::string_view text) {
  TForm1& f = emu.machine.form1;
  Memo& memo = f.Memo1;
  if (memo.read_only) return;
  // The limit applies to the raw bytes, before invalid bytes are replaced.
  if (text.size() > kMaxProgramFileBytes) {
    emu.host->show_message(std::string(message_text(MessageKey::paste_too_large, f.language)));
    return;
  }
  // A byte that is no UTF-8 is pasted as the replacement character, as it is typed.
  std::string valid;
  valid.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();)
    append_utf8(valid, next_utf8(text, pos).value_or(U'\uFFFD'));
  const std::vector<std::string> pasted = split_text_lines(valid);
  // Text with no lines makes no change and no undo step.
  if (pasted.empty()) return;

  TextChange change(emu, -1);
  emu.clear_history();
  if (memo.lines.empty()) memo.lines.emplace_back();
  editor_set_caret(emu, memo.caret_line);
  // Into an empty caret line, else into a new line below it.
  if (!memo.lines[static_cast<std::size_t>(memo.caret_line)].empty()) {
    const int below = memo.caret_line + 1;
    memo.lines.insert(memo.lines.begin() + below, std::string());
    // A table row is opened at the new index and the program realigned, so rows stay with their
    // lines.
    open_program_row(emu.machine, below);
    memo.caret_line = below;
    realign_program(emu.machine);
  }

  std::optional<std::pair<int, Verdict>> first_refused;
  std::size_t entered = 0;
  // Stops at the table's end; with the caret on kTableRows - 2 and 5 pasted lines, 2 are entered
  // and the message reports 3 dropped.
  for (; entered < pasted.size() && memo.caret_line < kTableRows; ++entered) {
    const int r = memo.caret_line;
    memo.lines[static_cast<std::size_t>(r)] = pasted[entered];
    const Verdict verdict = enter_caret_line(emu.machine);
    if (verdict != Verdict::accepted) {
      // A blank line of the text stays blank, unmarked and without an alert.
      const bool blank = canonical_line(pasted[entered]).text().empty();
      f.refused_lines[static_cast<std::size_t>(r)] = !blank;
      if (!first_refused && !blank) first_refused = {r, verdict};
      // Unlike refuse_caret_line, the refused line keeps its pasted text.
      open_program_row(emu.machine, r + 1);
    }
    // Every entered line gets an empty line below it and the caret moves there, so the next pasted
    // line lands on that empty line.
    memo.lines.insert(memo.lines.begin() + r + 1, std::string());
    memo.caret_line = r + 1;
    realign_program(emu.machine);
  }
  change.finish();

  if (entered < pasted.size())
    emu.host->show_message(format_message(MessageKey::paste_lines_dropped, f.language,
                                          {std::to_string(pasted.size() - entered)}));
  // Only the first non-blank refused line is reported, and the caret is moved back onto it.
  if (first_refused) {
    const auto [line, verdict] = *first_refused;
    memo.caret_line = line;
    f.refusal = refusal_message(verdict);
    set_status(emu, MessageKey::status_refused_line, std::to_string(line + 1), f.refusal);
    show_alert(emu, AlertKind::syntax);
  }
}

void editor_replace_lines(Emulator& emu, std::vector<std::string> lines, int caret_line) {
  TForm1& f = emu.machine.form1;
  Memo& memo = f.Memo1;
  // An unchanged or read-only editor only moves the caret and records no change.
  if (memo.read_only || lines == memo.lines) {
    editor_set_caret(emu, caret_line);
    return;
  }
  const std::vector<std::string>& old = memo.lines;
  const std::size_t shorter = std::min(old.size(), lines.size());
  std::size_t prefix = 0;
  while (prefix < shorter && old[prefix] == lines[prefix]) ++prefix;
  std::size_t suffix = 0;
  // The suffix is bounded by shorter - prefix so it never overlaps the prefix; old [a,b,c] and new
  // [a,x,y,c] give prefix 1 and suffix 1.
  while (suffix < shorter - prefix &&
         old[old.size() - 1 - suffix] == lines[lines.size() - 1 - suffix])
    ++suffix;

  // Row of old line i, or an empty row past the table.
  const InstrTable old_rows = f.instr_table;
  const auto old_refused = f.refused_lines;
  const auto old_breakpoints = f.breakpoints;
  // With equal line counts, every line keeps its own index, even when several lines changed.
  const bool in_place = old.size() == lines.size();
  InstrTable rows;  // every cell empty
  std::array<bool, kTableRows> refused{};
  std::array<bool, kTableRows> breakpoints{};
  for (std::size_t i = 0; i < lines.size() && i < static_cast<std::size_t>(kTableRows); ++i) {
    std::size_t from = 0;
    if (i < prefix || in_place) {
      from = i;
    } else if (i >= lines.size() - suffix) {
      // Suffix lines map by the size difference; in the example above, i = 3 takes from 3 - 4 + 3
      // = 2, the old "c".
      from = i - lines.size() + old.size();
    } else {
      // Joined, split or inserted: Enter classifies it again. A breakpoint stays with the
      // first lines of the changed stretch; lines removed from it lose theirs.
      if (i < old.size() - suffix) breakpoints[i] = old_breakpoints[i];
      continue;
    }
    // An old line past the table has no row or marks to carry.
    if (from >= static_cast<std::size_t>(kTableRows)) continue;
    breakpoints[i] = old_breakpoints[from];  // an emptied line keeps its breakpoint
    // An emptied line keeps its breakpoint but loses its row and refused mark.
    if (lines[i].empty()) continue;
    rows[i] = old_rows[from];
    refused[i] = old_refused[from];
  }
  // Keys typed into one line make one change, as they do through editor_type.
  const bool typed =
      (in_place && prefix + suffix + 1 == lines.size() && static_cast<int>(prefix) == caret_line) ||
      (old.empty() && lines.size() == 1 && caret_line == 0);
  TextChange change(emu, typed ? caret_line : -1);
  // The rows and marks are replaced before the lines, then the caret is set and the program
  // realigned.
  f.instr_table = rows;
  f.refused_lines = refused;
  f.breakpoints = breakpoints;
  memo.lines = std::move(lines);
  editor_set_caret(emu, caret_line);
  realign_program(emu.machine);
  change.finish();
}

}  // namespace emu
