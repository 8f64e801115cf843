#pragma once
// The host of the tests and the fuzz targets: records what the emulator showed and
// answers the file dialogs with one path.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "emulator/emulator.h"

namespace emu::test {

class RecordingHost : public NullHost {
 public:
  std::vector<AlertKind> alerts;
  std::vector<std::string> errors;
  std::vector<std::string> messages;
  std::optional<std::string> next_path;
  // The save dialog's answer when set; next_path otherwise.
  std::optional<std::optional<std::string>> save_path;
  SaveAnswer save_answer = SaveAnswer::discard;
  // The questions and dialogs shown, in order: "question", "open", "save".
  std::vector<std::string> asked;

  void show_alert(AlertKind kind) override { alerts.push_back(kind); }
  void show_error(const std::string& text) override { errors.push_back(text); }
  void show_message(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> choose_open_file() override {
    asked.emplace_back("open");
    return next_path;
  }
  std::optional<std::string> choose_save_file() override {
    asked.emplace_back("save");
    return save_path ? *save_path : next_path;
  }
  SaveAnswer ask_to_save_changes() override {
    asked.emplace_back("question");
    return save_answer;
  }

  int count(AlertKind kind) const {
    return static_cast<int>(std::count(alerts.begin(), alerts.end(), kind));
  }
  std::string last_error() const { return errors.empty() ? std::string() : errors.back(); }
};

// An emulator after start-up, bound to a recording host.
struct Started {
  RecordingHost host;
  Emulator emu;
  Started() { start_up(emu, host); }
};

}  // namespace emu::test
