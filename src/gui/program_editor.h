#pragma once
// The program editor: a plain text editor that lets the core see each character key
// before the editor does.

#include <QPlainTextEdit>
#include <QTextBlock>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scene/themes.h"

namespace emu::gui {

class ProgramEditor : public QPlainTextEdit {
  Q_OBJECT
 public:
  // Returns true when the key was handled and the editor must not process it.
  using KeyFilter = std::function<bool(char32_t key)>;

  explicit ProgramEditor(QWidget* parent);
  void set_key_filter(KeyFilter filter) { filter_ = std::move(filter); }
  // What the undo and redo keys do; the keys are the command table's.
  void set_history_keys(QList<QKeySequence> undo_keys, std::function<void()> undo,
                        QList<QKeySequence> redo_keys, std::function<void()> redo) {
    undo_keys_ = std::move(undo_keys);
    redo_keys_ = std::move(redo_keys);
    undo_ = std::move(undo);
    redo_ = std::move(redo);
  }

  // What Ctrl+V (and any other paste) does with the text pasted.
  void set_paste(std::function<void(const std::string&)> paste) { paste_ = std::move(paste); }

  // The lines as the core counts them: an empty editor has none.
  std::vector<std::string> lines() const;
  int caret_line() const;
  void show_lines(const std::vector<std::string>& lines, int caret_line);
  // Lines whose text the assembler refused are shown on a red band; the running line on a
  // band of its own.
  void mark_lines(const std::vector<int>& refused, std::optional<int> running,
                  const scene::Theme& theme);

  // Width of the outline drawn around the text while the editor has the keyboard; the
  // text keeps this margin whether or not it is drawn.
  static constexpr int kFocusOutline = 2;

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  KeyFilter filter_;
  QList<QKeySequence> undo_keys_;
  QList<QKeySequence> redo_keys_;
  std::function<void()> undo_;
  std::function<void()> redo_;
  std::function<void(const std::string&)> paste_;
};

// The band of the running line, in the editor and in the address column.
QTextEdit::ExtraSelection running_line_band(const QTextBlock& block, const scene::Theme& theme);

// The text an editor shows for `lines`.
QString join_lines(const std::vector<std::string>& lines);

}  // namespace emu::gui
