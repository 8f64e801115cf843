/*
 * Appends CSV text to a caller's string: a field is quoted only when it needs to be, and each row
 * ends with CR LF.
 */
#include "emulator/csv.h"

namespace emu {

void put_csv_field(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    // The text say "hi" is written as "say ""hi""".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void put_csv_row(std::string& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view field : fields) {
    if (!first) out += ',';
    put_csv_field(out, field);
    first = false;
  }
  out += "\r\n";
}

}  // namespace emu
