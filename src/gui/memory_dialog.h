#pragma once
// The memory window: start address, the 15 x 16 byte grid with its character view.
// It mirrors the core's grid both ways and calls the core for Enter and paging.

#include <QDialog>
#include <QTableWidget>

namespace emu {
struct Emulator;
struct TForm3;
}

class QLabel;
class QLineEdit;

namespace emu::gui {

// The grid: Enter and the paging keys go to the window, and the current cell never
// leaves the bytes, so typed digits always land in one.
class MemoryGrid : public QTableWidget {
  Q_OBJECT
 public:
  MemoryGrid(int rows, int columns, QWidget* parent);

 signals:
  void enter_pressed();
  void page_key(int key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

class MemoryDialog : public QDialog {
  Q_OBJECT
 public:
  MemoryDialog(Emulator& emu, QWidget* parent);

  // Shows what the core's window holds.
  void load();
  // Sizes the window and its fonts for the main window's figure scale.
  void set_scale(qreal scale);
  // The largest scale at which the window, frame included, fits its screen.
  qreal scale_to_fit() const;

  QLineEdit* edit1() const { return edit1_; }
  MemoryGrid* grid() const { return grid_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void call(void (*handler)(TForm3&, int), int key);
  void grid_enter();

  Emulator& emu_;
  QLabel* label_;
  QLineEdit* edit1_;
  MemoryGrid* grid_;
  bool loading_ = false;
};

}  // namespace emu::gui
