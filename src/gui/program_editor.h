#pragma once
// The program editor: a plain text editor that lets the core see each character key
// before the editor does.

#include <QPlainTextEdit>
#include <functional>

namespace emu::gui {

class ProgramEditor : public QPlainTextEdit {
  Q_OBJECT
 public:
  // Returns true when the key was handled and the editor must not process it.
  using KeyFilter = std::function<bool(char32_t key)>;

  explicit ProgramEditor(QWidget* parent);
  void set_key_filter(KeyFilter filter) { filter_ = std::move(filter); }
  // What Ctrl+Z and Ctrl+Shift+Z do.
  void set_history_keys(std::function<void()> undo, std::function<void()> redo) {
    undo_ = std::move(undo);
    redo_ = std::move(redo);
  }

  // The lines as the core counts them: an empty editor has none.
  std::vector<std::string> lines() const;
  int caret_line() const;
  void show_lines(const std::vector<std::string>& lines, int caret_line);
  // Lines whose text the assembler refused are shown on a red band.
  void mark_refused(const std::vector<int>& lines);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  KeyFilter filter_;
  std::function<void()> undo_;
  std::function<void()> redo_;
};

// The text an editor shows for `lines`.
QString join_lines(const std::vector<std::string>& lines);

}  // namespace emu::gui
