#pragma once
// What needs a person, shown with Qt: alerts, message boxes, file dialogs and the
// memory window, each modal over the window that is active.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>

#include "machine/host.h"

namespace emu {
struct Emulator;
}

namespace emu::gui {

class MemoryDialog;

class QtHost : public Host {
 public:
  explicit QtHost(Emulator& emu) : emu_(emu) {}

  void set_main_window(QWidget* window) { main_window_ = window; }
  // The main window's figure scale: the memory window's texts grow with it.
  void set_figure_scale(qreal scale) { figure_scale_ = scale; }
  // Runs after the memory window closed, so the main window shows what changed.
  // The next open or save dialog answers `path` without showing itself (a recent or
  // dropped file; tests).
  void answer_next_dialog_with(std::optional<std::string> path) { preset_ = std::move(path); }
  // The next open dialog only answers `path`: a save dialog asked for before it (Save in the
  // question about unsaved edits) is shown, so the file about to be opened is never the
  // one saved to.
  void answer_next_open_with(std::optional<std::string> path) { open_preset_ = std::move(path); }
  // The file chosen in the last open or save dialog since the last call, unless a message
  // box (a file that could not be read or written) followed it.
  std::optional<std::string> take_chosen_file() { return std::exchange(chosen_file_, {}); }
  void set_after_memory_window(std::function<void()> after) { after_memory_ = std::move(after); }
  // Runs before a message or error box shows, so the window behind it shows the state
  // the box speaks of (the end of a fast run, a file just opened).
  void set_before_box(std::function<void()> before) { before_box_ = std::move(before); }

  void show_alert(AlertKind kind) override;
  void show_error(const std::string& text) override;
  void show_message(const std::string& text) override;
  std::optional<std::string> choose_open_file() override;
  std::optional<std::string> choose_save_file() override;
  // "Αποθήκευση αλλαγών στο πρόγραμμα;" as a modal question.
  SaveAnswer ask_to_save_changes() override;
  // The save dialog of File > "Εξαγωγή ίχνους", for a CSV file.
  std::optional<std::string> choose_trace_file();
  // The open dialog of File > "Άνοιγμα άσκησης", for an exercise file.
  std::optional<std::string> choose_exercise_file();
  void show_memory_window() override;
  void close_main_window() override;

 private:
  QWidget* parent() const;

  Emulator& emu_;
  QPointer<QWidget> main_window_;
  qreal figure_scale_ = 1;
  QPointer<MemoryDialog> memory_window_;
  std::function<void()> after_memory_;
  std::function<void()> before_box_;
  std::optional<std::string> preset_;
  std::optional<std::string> open_preset_;
  std::optional<std::string> chosen_file_;
};

}  // namespace emu::gui
