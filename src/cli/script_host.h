#pragma once
// The headless driver's answer to everything that needs a person: events are printed
// as they happen, dialogs take the path the script gave.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "machine/host.h"

namespace emu {
struct Emulator;
}

namespace emu::cli {

// What a case of an exercise noted while it ran: the checks it failed (an `expect`, an
// error box, the instruction limit).
struct CheckLog {
  std::vector<std::string> failures;
};

class ScriptHost : public Host {
 public:
  // Alerts are printed in the language of `emu`.
  ScriptHost(std::ostream& out, const Emulator& emu) : out_(out), emu_(emu) {}

  // What the next open or save dialog answers (nullopt: cancelled).
  void answer_dialog_with(std::optional<std::string> path) { dialog_answer_ = std::move(path); }

  // Notes failures in `log` too (nullptr: only prints).
  void keep_log(CheckLog* log) { log_ = log; }
  CheckLog* log() const { return log_; }

  void show_alert(AlertKind kind) override;
  void show_error(const std::string& text) override;
  void show_message(const std::string& text) override;
  std::optional<std::string> choose_open_file() override;
  std::optional<std::string> choose_save_file() override;
  // A script goes on with its next line: edits not saved are thrown away, as they always
  // were, and nothing is printed.
  SaveAnswer ask_to_save_changes() override { return SaveAnswer::discard; }
  void show_memory_window() override {}
  // "Έξοδος" ends nothing here: the script goes on with its next line.
  void close_main_window() override {}

 private:
  std::ostream& out_;
  const Emulator& emu_;
  std::optional<std::string> dialog_answer_;
  CheckLog* log_ = nullptr;
};

// The save dialog's default extension: a file name without one gets ".TXT".
std::string with_default_extension(const std::string& path);

}  // namespace emu::cli
