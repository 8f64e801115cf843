#include "cli/script_host.h"

#include <filesystem>
#include <utility>

#include "emulator/emulator.h"
#include "machine/alerts.h"

namespace emu::cli {

void ScriptHost::show_alert(AlertKind kind) {
  out_ << "alert " << alert_class_name(kind) << ' ' << alert_message(kind, emu_.form1.language)
       << '\n';
}

void ScriptHost::show_error(const std::string& text) { out_ << "error " << text << '\n'; }

void ScriptHost::show_message(const std::string& text) { out_ << "message " << text << '\n'; }

std::optional<std::string> ScriptHost::choose_open_file() {
  return std::exchange(dialog_answer_, {});
}

std::optional<std::string> ScriptHost::choose_save_file() {
  auto path = std::exchange(dialog_answer_, {});
  if (path) *path = with_default_extension(*path);
  return path;
}

std::string with_default_extension(const std::string& path) {
  // A folder gets no extension: the save then fails, as a folder cannot be saved over.
  const std::filesystem::path p(path);
  std::error_code error;
  if (p.has_extension() || !p.has_filename() || std::filesystem::is_directory(p, error))
    return path;
  return path + ".TXT";
}

}  // namespace emu::cli
