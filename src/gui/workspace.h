#pragma once
// What the main window shows below its menus: the program view beside the figure and the
// narration below both, all drawn at one scale, so a zoom or a larger screen grows them
// together and the panels never take the figure's room. Where the window is short, the
// program and the narration fold into tabs beside the figure instead.

#include <QWidget>

class QTabWidget;

namespace emu::gui {

class DatapathView;
class NarrationPanel;
class ProgramView;

class Workspace : public QWidget {
  Q_OBJECT
 public:
  Workspace(DatapathView* figure, ProgramView* program, QWidget* parent);

  void set_narration(NarrationPanel* narration);
  void set_narration_shown(bool shown);
  bool narration_shown() const { return narration_shown_; }

  // The whole in scene units, with the panels folded into tabs or not.
  QSizeF canvas(bool folded) const;
  // Width in pixels of the program's column at `scale`.
  int column_width(qreal scale) const;
  // Pixels of the whole that do not grow with the scale.
  int fixed_width() const;
  // Whether folding gives the figure a clearly larger scale in `room` (widget pixels).
  bool folds_in(QSize room) const;
  // Lays the parts out at `scale` widget pixels a scene unit, folded or not, filling the
  // widget's present size.
  void lay_out(qreal scale, bool folded);
  qreal scale() const { return scale_; }
  bool folded() const { return folded_; }
  QTabWidget* tabs() const { return tabs_; }
  // Height of one editor line in scene units.
  static qreal line_height();

 signals:
  void laid_out();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place();
  void fold(bool folded);
  void name_tabs();

  DatapathView* figure_;
  ProgramView* program_;
  NarrationPanel* narration_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  bool narration_shown_ = true;
  bool folded_ = false;
  qreal scale_ = 1;
};

}  // namespace emu::gui
