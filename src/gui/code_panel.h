#pragma once
// The machine-code column: beside each program line its address, the bytes of its
// instruction as the data bus shows them in the fetch, and the line; a tooltip explains
// the bytes. The running line is marked.

#include <QWidget>
#include <vector>

#include "emulator/emulator.h"
#include "engine/machine_code.h"

class QTreeWidget;

namespace emu::gui {

class CodePanel : public QWidget {
  Q_OBJECT
 public:
  explicit CodePanel(QWidget* parent = nullptr);

  // Shows the program's lines when they, their addresses, rows or the running line changed.
  void show_program(const TForm1& form);

  QTreeWidget* lines() const { return lines_; }

 private:
  QTreeWidget* lines_ = nullptr;
  std::vector<std::string> shown_text_;
  std::vector<std::string> shown_addresses_;
  InstrTable shown_rows_{};
  int shown_current_ = -1;
  bool first_ = true;
};

}  // namespace emu::gui
