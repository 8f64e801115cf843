#include "cli/script_host.h"

#include <filesystem>
#include <utility>

#include "emulator/emulator.h"
#include "machine/alerts.h"
#include "machine/messages.h"

namespace emu::cli {

void ScriptHost::show_alert(AlertKind kind) {
  const std::string_view text = alert_message(kind, emu_.machine.form1.language);
  out_ << "alert " << alert_class_name(kind) << ' ' << text << '\n';
}

void ScriptHost::show_error(const std::string& text) {
  out_ << "error " << text << '\n';
  if (log_) log_->failures.push_back("error " + text);
}

void ScriptHost::show_message(const std::string& text) {
  out_ << "message " << text << '\n';
  // A program that runs into the instruction limit has not finished: likely an endless loop.
  if (log_ && text == message_text(MessageKey::instruction_limit_reached, emu_.machine.form1.language))
    log_->failures.push_back("message " + text);
}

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
