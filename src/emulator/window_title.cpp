/*
 * Builds names from the program's file path. file_name keeps only the last part of the path, and
 * program_name falls back to a placeholder in the current language. window_title adds the "*" mark
 * and the program's own title.
 */
#include "emulator/window_title.h"

#include "assembler/safe_save.h"
#include "emulator/emulator.h"

namespace emu {

namespace {

std::string file_name(std::string_view file) {
  const std::u8string name = path_from_utf8(file).filename().u8string();
  return std::string(name.begin(), name.end());
}

}  // namespace

std::string program_name(std::string_view file, Language language) {
  const std::string name = file_name(file);
  if (!name.empty()) return name;
  return language == Language::en ? "Untitled" : "Χωρίς όνομα";
}

std::string window_title(const Emulator& emu) {
  const bool modified = emu.machine.form1.modified;
  // No file and no edits give the bare title, even though program_name would offer a placeholder.
  if (file_name(emu.program_file).empty() && !modified) return std::string(kProgramTitle);
  return (modified ? "*" : "") + program_name(emu.program_file, emu.machine.form1.language) +
         " — " + std::string(kProgramTitle);
}

}  // namespace emu
