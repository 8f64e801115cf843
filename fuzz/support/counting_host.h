#pragma once
// A host for the fuzz targets: counts what the emulator showed, answers the file
// dialogs with one path.

#include <optional>
#include <string>

#include "machine/host.h"

namespace emu::fuzz {

class CountingHost : public NullHost {
 public:
  int syntax_alerts = 0;
  int wrong_address_alerts = 0;
  int wrong_hex_alerts = 0;
  int errors = 0;
  int messages = 0;
  std::string last_error;
  std::optional<std::string> dialog_path;

  void show_alert(AlertKind kind) override {
    switch (kind) {
      case AlertKind::syntax:
        ++syntax_alerts;
        break;
      case AlertKind::wrong_address:
        ++wrong_address_alerts;
        break;
      case AlertKind::wrong_hex:
        ++wrong_hex_alerts;
        break;
    }
  }
  void show_error(const std::string& text) override {
    ++errors;
    last_error = text;
  }
  void show_message(const std::string&) override { ++messages; }
  std::optional<std::string> choose_open_file() override { return dialog_path; }
  std::optional<std::string> choose_save_file() override { return dialog_path; }
};

}  // namespace emu::fuzz
