/*
 * Runs the memory window: a start-address field above a grid whose first row and first column are
 * fixed headings and whose other cells hold bytes and their characters. Typing flows into the
 * core's TForm3 as it happens. Enter and the paging keys run core handlers through run_handler,
 * and then load copies the core's state back onto the widgets. The loading_ flag covers the whole
 * of load so that this copying never echoes back into the core.
 */
#include "gui/memory_dialog.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

#include "emulator/emulator.h"
#include "gui/accessible_names.h"
#include "gui/look.h"
#include "gui/screen_fit.h"
#include "gui/translated.h"

namespace emu::gui {

namespace {

// Natural sizes in pixels at scale 1; set_scale multiplies each by the scale, rounds, and keeps at
// least 1.
constexpr int kByteWidth = 30;
constexpr int kAddressWidth = 44;
constexpr int kCharWidth = 126;
constexpr int kRowHeight = 21;
constexpr int kNaturalWidth = 712;
constexpr int kNaturalHeight = 464;

bool is_enter(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Enter in a cell being edited confirms it and then counts as Enter in the grid.
class CellDelegate : public QStyledItemDelegate {
 public:
  CellDelegate(MemoryGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

 protected:
  // The order matters: commitData puts the typed text into the item, and itemChanged writes it
  // into the core grid. Only then does enter_pressed run the core's Enter handler, which therefore
  // sees the new value. Returning true keeps the key from the editor.
  bool eventFilter(QObject* editor, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && is_enter(static_cast<QKeyEvent*>(event))) {
      auto* widget = static_cast<QWidget*>(editor);
      emit commitData(widget);
      emit closeEditor(widget, QAbstractItemDelegate::NoHint);
      emit grid_->enter_pressed();
      return true;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
  }

 private:
  MemoryGrid* grid_;
};

// The character column as the window draws it: code 255, which code page 1253 leaves
// unassigned, as a middle dot.
template <class Row>
QString characters_shown(const Row& row) {
  // Working in UTF-32 makes index i a single character, so character i pairs with byte column i +
  // 1. A text shorter than 16 characters is replaced only as far as it goes. Example: "FF" in
  // row[3] turns character 2 into the dot.
  std::u32string text = QString::fromStdString(row[kCharColumn]).toStdU32String();
  for (std::size_t i = 0; i < 16 && i < text.size(); ++i)
    if (row[i + 1] == "FF") text[i] = U'\u00B7';
  return QString::fromStdU32String(text);
}

}  // namespace

MemoryGrid::MemoryGrid(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent) {
  setItemDelegate(new CellDelegate(this));
}

void MemoryGrid::keyPressEvent(QKeyEvent* event) {
  // Returning before the base handler keeps Enter and the paging keys from moving the current cell
  // or opening an editor.
  if (is_enter(event)) {
    emit enter_pressed();
    return;
  }
  // Paging moves the memory under the grid; the current cell stays where it is.
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
    emit page_key(event->key() == Qt::Key_PageUp ? kKeyPageUp : kKeyPageDown);
    return;
  }
  QTableWidget::keyPressEvent(event);
}

QModelIndex MemoryGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // Clamping keeps the new cell inside rows 1 to kGridRows - 1 and columns 1 to 16, so it never
  // lands on a heading or the address column. For example, Left from column 1 gives column 0,
  // which is pulled back to 1.
  const QModelIndex to = QTableWidget::moveCursor(action, modifiers);
  if (!to.isValid()) return to;
  return model()->index(std::clamp(to.row(), 1, kGridRows - 1), std::clamp(to.column(), 1, 16));
}

MemoryDialog::MemoryDialog(Emulator& emu, QWidget* parent) : QDialog(parent), emu_(emu) {
  setObjectName(QStringLiteral("TForm3"));
  set_translated_window_title(this, "MemoryDialog",
                              QT_TRANSLATE_NOOP("MemoryDialog", "Μνήμη 8088"));
  setStyleSheet(QStringLiteral("QDialog { background: #F5F6F8; }"));

  label_ = new QLabel(this);
  set_translated_label(label_, "MemoryDialog",
                       QT_TRANSLATE_NOOP("MemoryDialog", "Διεύθυνση έναρξης:"));

  edit1_ = new QLineEdit(this);
  edit1_->setObjectName(QStringLiteral("Edit1"));
  edit1_->setAlignment(Qt::AlignCenter);
  edit1_->installEventFilter(this);
  // textEdited fires only for the user's typing, not for setText, so load's updates of the field
  // are not written back.
  connect(edit1_, &QLineEdit::textEdited, this,
          [this](const QString& text) { emu_.machine.form3.Edit1.text = text.toStdString(); });

  grid_ = new MemoryGrid(kGridRows, kGridColumns, this);
  grid_->setObjectName(QStringLiteral("StringGrid1"));
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  const QColor fixed(0xE3, 0xE8, 0xEE);
  for (int r = 0; r < kGridRows; ++r) {
    for (int c = 0; c < kGridColumns; ++c) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(c == kCharColumn ? Qt::AlignVCenter | Qt::AlignLeft : Qt::AlignCenter);
      if (r == 0 || c == 0) {
        // The header row and the address column are fixed: no cell of theirs can become
        // the current one.
        item->setFlags(Qt::NoItemFlags);
        item->setForeground(look::kText);
        item->setBackground(fixed);
        // The byte columns' headers live in the window only: the core's row 0 is empty.
        if (r == 0 && c >= 1 && c <= 16) item->setText(QString::number(c - 1, 16).toUpper());
      }
      grid_->setItem(r, c, item);
    }
  }
  // This runs after the loop because set_scale sets fonts on items that must already exist.
  set_scale(1);
  grid_->setCurrentCell(1, 1);
  // Connected only after the items are filled, so the heading texts set above never reach the
  // core; loading_ likewise stops load's updates.
  connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (loading_) return;
    emu_.machine.form3.grid[item->row()][item->column()] = item->text().toStdString();
  });
  connect(grid_, &MemoryGrid::enter_pressed, this, &MemoryDialog::grid_enter);
  connect(grid_, &MemoryGrid::page_key, this, [this](int key) { call(page_memory_grid, key); });
}

void MemoryDialog::set_scale(qreal scale) {
  // Example at scale 1.5: px(kByteWidth) is 45, and px(kRowHeight), 31.5, rounds to 32.
  const auto px = [scale](int pixels) { return std::max(1, int(std::lround(pixels * scale))); };
  label_->setFont(look::sans(px(15), true));
  label_->setGeometry(px(32), px(14), px(172), px(28));
  edit1_->setFont(look::mono(px(15), true));
  edit1_->setGeometry(px(208), px(14), px(72), px(28));
  grid_->setFont(look::mono(px(13)));
  // The character view must show all sixteen characters of a row, placeholders included.
  const QFont char_font = look::mono(px(12));
  // The wider of the scaled natural width and the width of sixteen placeholders plus 14 scaled
  // pixels of margin.
  const int char_width =
      std::max(px(kCharWidth), QFontMetrics(char_font).horizontalAdvance(
                                   QString::fromStdString(std::string(kNoCharacter)).repeated(16)) +
                                   px(14));
  int width = 0;
  for (int c = 0; c < kGridColumns; ++c) {
    const int w = c == 0 ? px(kAddressWidth) : c == kCharColumn ? char_width : px(kByteWidth);
    grid_->setColumnWidth(c, w);
    width += w;
  }
  const QFont fixed_font = look::mono(px(13), true);
  for (int r = 0; r < kGridRows; ++r) {
    grid_->setRowHeight(r, px(kRowHeight));
    grid_->item(r, kCharColumn)->setFont(r == 0 ? fixed_font : char_font);
    grid_->item(r, 0)->setFont(fixed_font);
    if (r == 0)
      for (int c = 1; c < kCharColumn; ++c) grid_->item(r, c)->setFont(fixed_font);
  }
  grid_->setGeometry(px(32), px(56), width + 2, px(kRowHeight) * kGridRows + 2);
  // The width is the larger of the scaled natural width and the grid plus 66 scaled pixels; the
  // height is always the scaled natural height.
  setFixedSize(std::max(px(kNaturalWidth), width + px(66)), px(kNaturalHeight));
}

qreal MemoryDialog::scale_to_fit() const {
  const QSize room = room_inside_frame(*this);
  // The smaller ratio wins so that both sides fit; a room of 1068 by 696 gives 1.5.
  return std::min(room.width() / qreal(kNaturalWidth), room.height() / qreal(kNaturalHeight));
}

void MemoryDialog::load() {
  loading_ = true;
  TForm3& form = emu_.machine.form3;
  const QString start = QString::fromStdString(form.Edit1.text);
  if (edit1_->text() != start) edit1_->setText(start);
  if (form.Edit1.all_selected) {
    edit1_->selectAll();
    form.Edit1.all_selected = false;
  }
  for (int r = 0; r < kGridRows; ++r) {
    for (int c = 0; c < kGridColumns; ++c) {
      // The core's row 0 is empty here, so skipping these cells keeps the hex headings set in the
      // constructor.
      if (r == 0 && c >= 1 && c <= 16) continue;
      const QString text = c == kCharColumn && r > 0 ? characters_shown(form.grid[r])
                                                     : QString::fromStdString(form.grid[r][c]);
      QTableWidgetItem* item = grid_->item(r, c);
      if (item->text() != text) item->setText(text);
      if (r > 0 && c >= 1 && c <= 16) {
        // The row's address is read from its address column as hex, so a row at 0010 gives the
        // cell in column 3 the address 0x12. Text that is no hex number parses as 0.
        const int row_address = QString::fromStdString(form.grid[r][0]).toInt(nullptr, 16);
        item->setData(Qt::AccessibleTextRole,
                      memory_cell_name(row_address + c - 1, emu_.machine.form1.language));
      }
    }
  }
  loading_ = false;
}

void MemoryDialog::call(void (*handler)(TForm3&, int), int key) {
  // Every core call is followed by load so that the window shows what the handler changed.
  run_handler(emu_, [&] { handler(emu_.machine.form3, key); });
  load();
}

void MemoryDialog::grid_enter() {
  run_handler(emu_, [&] { write_changed_cells(emu_.machine.form3, emu_, kKeyEnter); });
  load();
}

bool MemoryDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (watched == edit1_) {
    if (is_enter(key)) {
      // Enter in the address field confirms the start address in the core, then reloads the grid
      // from it.
      run_handler(emu_, [&] { confirm_start_address(emu_.machine.form3, emu_, kKeyEnter); });
      load();
      return true;
    }
    if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) {
      call(page_memory_grid, key->key() == Qt::Key_PageUp ? kKeyPageUp : kKeyPageDown);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace emu::gui
