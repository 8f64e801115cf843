#pragma once
// CSV as spreadsheets read it: fields separated by commas, rows ended by CR LF, a field in
// quotes when it holds a comma, a quote or a line break, its quotes doubled.

#include <initializer_list>
#include <string>
#include <string_view>

namespace emu {

void put_csv_field(std::string& out, std::string_view text);
void put_csv_row(std::string& out, std::initializer_list<std::string_view> fields);

}  // namespace emu
