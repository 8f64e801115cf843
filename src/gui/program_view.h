#pragma once
// The one view of the program: breakpoint dots, the address column, the machine-code
// column and the editor's text, line by line side by side, scrolling together. It
// stands beside the figure as a panel, its text at the figure's scale.

#include <QWidget>

class QPlainTextEdit;

namespace emu::gui {

class CodeColumn;
class ProgramEditor;

class ProgramView : public QWidget {
  Q_OBJECT
 public:
  explicit ProgramView(QWidget* parent = nullptr);

  ProgramEditor* editor() const { return editor_; }
  QPlainTextEdit* addresses() const { return addresses_; }
  CodeColumn* code() const { return code_; }

  // The text in `pixels`-high letters, each column as wide as its widest text.
  void set_text_pixels(int pixels);
  int text_pixels() const { return pixels_; }
  void set_code_shown(bool shown);
  bool code_shown() const;

  // Width wanted for text `pixels` high: the columns and twenty characters of text.
  static int natural_width(int pixels);
  // Room left of the address column for the breakpoint dots.
  static constexpr int kDotMargin = 10;

 private:
  ProgramEditor* editor_ = nullptr;
  QPlainTextEdit* addresses_ = nullptr;
  CodeColumn* code_ = nullptr;
  int pixels_ = 0;
};

}  // namespace emu::gui
