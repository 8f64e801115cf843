#pragma once
// A host for the assembler's tests: records what the user would have seen and answers
// the file dialogs with the paths a test chose (nullopt: the dialog is cancelled).

#include <optional>
#include <string>
#include <vector>

#include "machine/host.h"

namespace emu::test {

class RecordingHost : public NullHost {
 public:
  std::vector<AlertKind> alerts;
  std::vector<std::string> messages;
  std::optional<std::string> open_path;
  std::optional<std::string> save_path;

  void show_alert(AlertKind kind) override { alerts.push_back(kind); }
  void show_message(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> choose_open_file() override { return open_path; }
  std::optional<std::string> choose_save_file() override { return save_path; }
};

}  // namespace emu::test
