#pragma once
// The machine-code column of the program view.

#include <QPlainTextEdit>
#include <vector>

#include "emulator/emulator.h"
#include "engine/machine_code.h"

namespace emu::gui {

// The machine-code column of the program view: beside each line the bytes of its
// instruction as the data bus shows them in the fetch; a line's tooltip explains them.
class CodeColumn : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit CodeColumn(QWidget* parent = nullptr);

  // Shows the bytes of the program's lines when the lines, addresses or rows changed.
  void show_program(const TForm1& form);
  // The text of each line's bytes, as shown.
  QStringList byte_lines() const;
  QString tooltip_of_line(int line) const;

 protected:
  bool viewportEvent(QEvent* event) override;

 private:
  std::vector<std::string> shown_text_;
  std::vector<std::string> shown_addresses_;
  InstrTable shown_rows_{};
  std::vector<QString> tips_;
  bool first_ = true;
};

}  // namespace emu::gui
