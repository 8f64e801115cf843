// Window tests: the memory window keeps the current cell in the bytes, and Qt's own
// dialogs speak Greek.

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "gui/memory_dialog.h"
#include "gui/language.h"
#include "window_fixture.h"

namespace emu::gui::testing {

class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void the_current_cell_stays_in_the_bytes() {
    Program program;
    QStringList seen;
    when_modal_opens([&](QDialog* dialog) {
      MemoryGrid* grid = static_cast<MemoryDialog*>(dialog)->grid();
      QApplication::setActiveWindow(dialog);
      seen << grid->item(0, 1)->text() << grid->item(0, 16)->text();
      grid->setFocus();
      grid->setCurrentCell(1, 1);
      // At the top of memory, Page Up and the arrows cannot leave the byte area.
      QTest::keyClick(grid, Qt::Key_PageUp);
      QTest::keyClick(grid, Qt::Key_Up);
      QTest::keyClick(grid, Qt::Key_Left);
      QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
      seen << QString::number(grid->currentRow()) << QString::number(grid->currentColumn());
      QTest::keyClicks(grid, QStringLiteral("7"));
      // The cell's editor has the keyboard now.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      // Paging moves memory under the grid, not the current cell.
      grid->setCurrentCell(3, 4);
      QTest::keyClick(grid, Qt::Key_PageDown);
      QTest::keyClick(grid, Qt::Key_PageUp);
      seen << QString::number(grid->currentRow()) << QString::number(grid->currentColumn());
    });
    QTest::mouseClick(program.window->memory_picture(), Qt::LeftButton);
    QCOMPARE(seen, (QStringList{"0", "F", "1", "1", "3", "4"}));
    QCOMPARE(std::string(program.emu.machine.form3.memory_cells.text(0)), std::string("07"));
    // The headers belong to the window: the core's row 0 stays empty.
    QCOMPARE(program.emu.machine.form3.grid[0][1], "");
  }

  void standard_dialogs_speak_the_chosen_language() {
    load_translations(Language::en);
    {
      QMessageBox box(QMessageBox::Information, QStringLiteral("Emulator 8088"),
                      QStringLiteral("x"), QMessageBox::Ok | QMessageBox::Cancel);
      QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
    }
    load_translations(Language::el);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Emulator 8088"), QStringLiteral("x"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("Εντάξει"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Ακύρωση"));

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.show();
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
    QVERIFY2(labels.contains(QStringLiteral("Αναζήτηση σε:")), qPrintable(labels.join('|')));
    QVERIFY2(labels.contains(QStringLiteral("Όνομα &αρχείου:")), qPrintable(labels.join('|')));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Ακύρωση"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Αποθήκευση ως"));
  }
};

}  // namespace emu::gui::testing

QTEST_MAIN(emu::gui::testing::DialogsTest)
#include "dialogs_test.moc"
