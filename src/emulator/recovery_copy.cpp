/*
 * Writes and reads the recovery file: a header line, then one record a line, each a kind followed
 * by tab-separated escaped fields. recovery_text writes the file, editor, text, address, non-empty
 * row and refused records in that order. read_recovery_text splits each line, unescapes its fields
 * and lets read_record fill a ProgramCopy, and it fails as a whole on any line it cannot take.
 * restore_program then puts the copy into the form and reloads the machine.
 */
#include "emulator/recovery_copy.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <utility>

#include "emulator/emulator.h"
#include "emulator/program_files.h"
#include "machine/instruction_forms.h"

namespace emu {

namespace {

// One record a line, its fields split by tabs; a tab, line break or backslash inside a
// field is written with a backslash.
constexpr std::string_view kHeader = "emu8088 recovery copy 1";

// A character a field cannot hold as it is, and the letter after the backslash for it.
constexpr std::pair<char, char> kEscapes[] = {{'\\', '\\'}, {'\t', 't'}, {'\n', 'n'}, {'\r', 'r'}};

// Each field begins with its tab, so a record is its kind and then its fields; for example, a,
// tab, b becomes a, backslash, t, b.
void put_field(std::string& out, std::string_view text) {
  out += '\t';
  for (char c : text) {
    const auto* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                      [c](const auto& e) { return e.first == c; });
    if (escape != std::end(kEscapes)) {
      out += '\\';
      out += escape->second;
    } else {
      out += c;
    }
  }
}

// Reverses put_field; a backslash at the end, or one before a letter not in kEscapes, makes the
// whole field unreadable.
std::optional<std::string> unescaped(std::string_view field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      text += field[i];
      continue;
    }
    if (++i == field.size()) return std::nullopt;
    const auto* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                      [&](const auto& e) { return e.second == field[i]; });
    if (escape == std::end(kEscapes)) return std::nullopt;
    text += escape->first;
  }
  return text;
}

// With no tab left, find gives npos and substr runs to the end, so the last field is taken before
// returning; an empty record gives one empty field, so f[0] always exists.
std::optional<std::vector<std::string>> split_record(std::string_view record) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = record.find('\t', start);
    auto field = unescaped(record.substr(start, tab - start));
    if (!field) return std::nullopt;
    fields.push_back(std::move(*field));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// The whole text must be a decimal in 0..kTableRows-1; trailing characters or an empty text fail,
// and a negative number is out of range.
std::optional<int> row_number(std::string_view text) {
  int row = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), row);
  if (ec != std::errc() || end != text.data() + text.size() || row < 0 || row >= kTableRows)
    return std::nullopt;
  return row;
}

// The bytes of a DB or DW line, two hex digits each.
std::string data_text(const std::vector<std::uint8_t>& data) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (std::uint8_t byte : data) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

std::optional<std::vector<std::uint8_t>> data_bytes(std::string_view text) {
  // Each byte is exactly two hex digits, read in either case, so an odd length cannot be bytes.
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> data;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    std::uint8_t byte = 0;
    const auto [end, ec] = std::from_chars(text.data() + i, text.data() + i + 2, byte, 16);
    if (ec != std::errc() || end != text.data() + i + 2) return std::nullopt;
    data.push_back(byte);
  }
  return data;
}

// One record into the copy; false when it is not one of ours.
bool read_record(ProgramCopy& copy, const std::vector<std::string>& f) {
  const std::string& kind = f[0];
  if (kind == "file" && f.size() == 2) {
    copy.file = f[1];
  } else if (kind == "editor" && f.size() == 3) {
    const auto caret = row_number(f[2]);
    if (!caret || (f[1] != "writable" && f[1] != "read-only")) return false;
    copy.read_only = f[1] == "read-only";
    copy.caret_line = *caret;
  } else if (kind == "text" && f.size() == 2) {
    // More text lines than the table has rows rejects the copy.
    if (copy.lines.size() >= static_cast<std::size_t>(kTableRows)) return false;
    copy.lines.push_back(f[1]);
  } else if (kind == "address" && f.size() == 2) {
    if (copy.addresses.size() > static_cast<std::size_t>(kTableRows)) return false;
    copy.addresses.push_back(f[1]);
  } else if (kind == "row" && f.size() == 2 + kColumnCount + 3) {
    const auto r = row_number(f[1]);
    if (!r) return false;
    InstrRow& row = copy.rows[static_cast<std::size_t>(*r)];
    std::copy(f.begin() + 2, f.begin() + 2 + kColumnCount, row.columns.begin());
    row.label = f[2 + kColumnCount];
    const std::string& org = f[3 + kColumnCount];
    const auto [end, ec] = std::from_chars(org.data(), org.data() + org.size(), row.org);
    if (ec != std::errc() || end != org.data() + org.size()) return false;
    const auto data = data_bytes(f[4 + kColumnCount]);
    if (!data) return false;
    row.data = *data;
  } else if (kind == "refused" && f.size() == 2) {
    const auto row = row_number(f[1]);
    if (!row) return false;
    copy.refused[static_cast<std::size_t>(*row)] = true;
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::string recovery_text(const TForm1& form, std::string_view file) {
  std::string out(kHeader);
  const auto record = [&out](std::string_view kind) {
    out += '\n';
    out += kind;
  };
  record("file");
  put_field(out, file);
  record("editor");
  put_field(out, form.Memo1.read_only ? "read-only" : "writable");
  put_field(out, std::to_string(form.Memo1.caret_line));
  for (const std::string& line : form.Memo1.lines) {
    record("text");
    put_field(out, line);
  }
  for (const std::string& address : form.Memo2.lines) {
    record("address");
    put_field(out, address);
  }
  for (int r = 0; r < kTableRows; ++r) {
    const InstrRow& row = form.instr_table[static_cast<std::size_t>(r)];
    // Only rows that differ from an empty InstrRow are written; on reading, the default rows{}
    // stands for the others.
    if (row == InstrRow{}) continue;
    record("row");
    put_field(out, std::to_string(r));
    for (const std::string& column : row) put_field(out, column);
    put_field(out, row.label);
    put_field(out, std::to_string(row.org));
    put_field(out, data_text(row.data));
  }
  for (int r = 0; r < kTableRows; ++r) {
    if (!form.refused_lines[static_cast<std::size_t>(r)]) continue;
    record("refused");
    put_field(out, std::to_string(r));
  }
  // The closing line break leaves start equal to the text's size in the reader, so no empty last
  // record is read.
  out += '\n';
  return out;
}

std::optional<ProgramCopy> read_recovery_text(std::string_view text) {
  // A header alone, or a header followed by anything but a line break, is not a copy.
  if (!text.starts_with(kHeader) || text.size() == kHeader.size() || text[kHeader.size()] != '\n')
    return std::nullopt;
  ProgramCopy copy;
  std::size_t start = kHeader.size() + 1;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const auto fields = split_record(text.substr(start, end - start));
    if (!fields || !read_record(copy, *fields)) return std::nullopt;
    start = end + 1;
  }
  // Clamps the caret to the last line read: 3 lines and a caret of 7 give 2, and no lines give 0.
  copy.caret_line = std::min(copy.caret_line, std::max(static_cast<int>(copy.lines.size()) - 1, 0));
  return copy;
}

void restore_program(Emulator& emu, const ProgramCopy& copy) {
  // Starts from what New leaves, then overwrites the editor, the address column, the rows and the
  // refused marks with the copy's.
  new_program(emu);
  TForm1& f = emu.machine.form1;
  f.Memo1.lines = copy.lines;
  f.Memo1.caret_line = copy.caret_line;
  f.Memo1.read_only = copy.read_only;
  f.Memo2.lines = copy.addresses;
  f.instr_table = copy.rows;
  // The copy does not carry class_id; it is derived again from each row's class column.
  for (InstrRow& row : f.instr_table) row.class_id = class_id(row[Column::instr_class]);
  f.refused_lines = copy.refused;
  index_addresses(f);
  // The machine ready to run the program from its start, its data in memory, as after Open.
  reload_program(emu);
  // Set after reload_program, so the restored program counts as edited since its file.
  f.modified = true;
}

}  // namespace emu
