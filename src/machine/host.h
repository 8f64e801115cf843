#pragma once
// What needs a person goes through this interface: each front end (the desktop
// program, the headless driver, the tests) implements it.

#include <optional>
#include <string>

namespace emu {

enum class AlertKind { syntax, wrong_address, wrong_hex };

// The answers to "Αποθήκευση αλλαγών στο πρόγραμμα;".
enum class SaveAnswer { save, discard, cancel };

class Host {
 public:
  virtual ~Host() = default;

  // Shows the alert modally; returns once the user has closed it with the hand.
  virtual void show_alert(AlertKind kind) = 0;
  // The standard error box, e.g. "'0x' is not a valid integer value".
  virtual void show_error(const std::string& text) = 0;
  // Any other message box (a file that cannot be read, ...).
  virtual void show_message(const std::string& text) = 0;
  // The open and save dialogs; nullopt when cancelled.
  virtual std::optional<std::string> choose_open_file() = 0;
  virtual std::optional<std::string> choose_save_file() = 0;
  // Asks whether the edits not saved may go before a command throws the program away.
  virtual SaveAnswer ask_to_save_changes() = 0;
  // Shows the memory window modally (the desktop program returns when it closes).
  virtual void show_memory_window() = 0;
  // Closes the main window, which ends the program.
  virtual void close_main_window() = 0;
};

// A host that answers every request with "nothing happened"; tests derive from it.
class NullHost : public Host {
 public:
  void show_alert(AlertKind) override {}
  void show_error(const std::string&) override {}
  void show_message(const std::string&) override {}
  std::optional<std::string> choose_open_file() override { return std::nullopt; }
  std::optional<std::string> choose_save_file() override { return std::nullopt; }
  SaveAnswer ask_to_save_changes() override { return SaveAnswer::discard; }
  void show_memory_window() override {}
  void close_main_window() override {}
};

}  // namespace emu
