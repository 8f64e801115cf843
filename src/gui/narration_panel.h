#pragma once
// The narration panel: the running instruction in plain words and its steps so far, with
// their phase, transfer and sentence; the steps of the last call are highlighted.

#include <QWidget>

#include "emulator/emulator.h"

class QLabel;
class QTreeWidget;

namespace emu::gui {

class NarrationPanel : public QWidget {
  Q_OBJECT
 public:
  explicit NarrationPanel(QWidget* parent = nullptr);

  // Shows the narration of the core when it differs from what is shown.
  void show_narration(const NarrationLog& log, Language language);

  // Its letters at `scale` times their own size, as the figure around them.
  void set_text_scale(qreal scale);

  QLabel* instruction() const { return instruction_; }
  QTreeWidget* steps() const { return steps_; }
  // The sentence last announced to assistive technology.
  QLabel* announcement() const { return announced_; }

 private:
  int pixels(int units) const;

  QLabel* instruction_ = nullptr;
  QLabel* announced_ = nullptr;
  QTreeWidget* steps_ = nullptr;
  NarrationLog shown_;
  Language shown_language_ = Language::el;
  bool first_ = true;
  qreal scale_ = 1;
};

}  // namespace emu::gui
