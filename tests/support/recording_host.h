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

  void show_alert(AlertKind kind) override { alerts.push_back(kind); }
  void show_error(const std::string& text) override { errors.push_back(text); }
  void show_message(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> choose_open_file() override { return next_path; }
  std::optional<std::string> choose_save_file() override { return next_path; }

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
