// The window for a student who does not see it or uses no mouse: names a person reads
// for every field, button and memory cell in both languages, the narration and status
// line announced, Alt mnemonics in every menu, and the memory window's character column.

#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QSlider>
#include <QTest>

#include "gui/accessible_names.h"
#include "gui/explanations.h"
#include "gui/language.h"
#include "gui/memory_dialog.h"
#include "gui/narration_panel.h"
#include "memory/form3.h"
#include "scene/scene.h"
#include "window_fixture.h"

namespace emu::gui::testing {

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void every_part_has_a_name_a_person_reads_in_both_languages() {
    Program program;
    MainWindow& w = *program.window;
    LanguageMenu menu(program.emu, w, [&] { w.refresh(); });
    for (Language language : {Language::el, Language::en}) {
      // Each name is checked again after switching language, so both the Greek and the English
      // names must be present and unique.
      menu.choose(language);
      QSet<QString> names;
      for (const scene::Field& place : scene::fields()) {
        const QString name = w.field(place.id)->accessibleName();
        // A name equal to the object name would be the identifier rather than a readable name, so
        // the test rejects it.
        QVERIFY2(!name.isEmpty() && name != w.field(place.id)->objectName(),
                 field_name(place.id).data());
        names.insert(name);
      }
      QCOMPARE(names.size(), qsizetype(scene::fields().size()));  // no two alike
      for (QWidget* part : std::initializer_list<QWidget*>{
               w.step_picture(), w.run_picture(), w.memory_picture(), w.track_bar(), w.memo1()})
        QVERIFY2(!part->accessibleName().isEmpty(), qPrintable(part->objectName()));
    }
    // The loop ends on English, so these exact texts are the English names.
    QCOMPARE(w.field(FieldId::e_a_h)->accessibleName(), QStringLiteral("AX, high byte"));
    QCOMPARE(w.field(FieldId::carry)->accessibleName(), QStringLiteral("Carry flag"));
    // The address in the name is written as four hex digits: 0x10 becomes 0010.
    QCOMPARE(memory_cell_name(0x10, Language::en), QStringLiteral("Memory 0010"));
  }

  void each_call_announces_its_sentence() {
    Program program;
    type_program(program, {"MOV AL,[0010]"});
    QLabel* announced = program.window->explanations()->narration()->announcement();
    // Nothing is announced before the first step.
    QVERIFY(announced->text().isEmpty());
    QTest::mouseClick(program.window->step_picture(), Qt::LeftButton);
    // The label's accessible name mirrors its text, so a screen reader announces the same
    // sentence.
    QCOMPARE(announced->accessibleName(), announced->text());
    QVERIFY(announced->text().contains(QStringLiteral("0100")));
  }

  void every_menu_has_distinct_alt_mnemonics() {
    Program program;
    give_mnemonics(program.window->menuBar());
    // A lambda cannot name itself, so it takes itself as self to recurse into submenus. Each menu
    // level gets its own key set, so only keys within one menu must differ.
    const auto check = [](const QList<QAction*>& actions, auto& self) -> void {
      QSet<QChar> keys;
      for (QAction* action : actions) {
        if (action->isSeparator()) continue;
        const qsizetype at = action->text().indexOf(QLatin1Char('&'));
        QVERIFY2(at >= 0, qPrintable(action->text()));
        // The letter after & is lowercased, so A and a count as the same key.
        const QChar key = action->text().at(at + 1).toLower();
        QVERIFY2(!keys.contains(key), qPrintable(action->text()));
        keys.insert(key);
        if (action->menu()) self(action->menu()->actions(), self);
      }
    };
    check(program.window->menuBar()->actions(), check);
  }

  void memory_cells_have_names_and_code_255_shows_as_a_dot() {
    Program program;
    program.emu.machine.form3.memory_cells.set(0x0001, "FF");
    QString cell_name, characters;
    // The callback is registered before the click that opens the modal memory window, and it reads
    // the grid while that window is open.
    when_modal_opens([&](QDialog* dialog) {
      MemoryGrid* grid = static_cast<MemoryDialog*>(dialog)->grid();
      // Row 0 and column 0 are headers, so row 1 column 2 is the second byte, address 0001. A
      // fresh program names it in Greek.
      cell_name = grid->item(1, 2)->data(Qt::AccessibleTextRole).toString();
      characters = grid->item(1, kCharColumn)->text();
    });
    QTest::mouseClick(program.window->memory_picture(), Qt::LeftButton);
    QCOMPARE(cell_name, QStringLiteral("Μνήμη 0001"));
    QCOMPARE(characters.size(), 16);
    // The character column has one character per byte, and byte FF shows as a middle dot.
    QCOMPARE(characters.at(1), QChar(0x00B7));
    QVERIFY(characters.at(0) != QChar(0x00B7));
  }

  // The grid moves by arrow keys from byte to byte and stops at its edges: never onto the
  // address column, the header row or the character column.
  void the_memory_grid_moves_by_arrow_keys_among_its_bytes() {
    Program program;
    QList<QPoint> visited;
    when_modal_opens([&](QDialog* dialog) {
      MemoryGrid* grid = static_cast<MemoryDialog*>(dialog)->grid();
      grid->setFocus();
      grid->setCurrentCell(1, 1);
      const auto press = [&](Qt::Key key) {
        QTest::keyClick(grid, key);
        visited.append(QPoint(grid->currentColumn(), grid->currentRow()));
      };
      for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left,
                          Qt::Key_Up, Qt::Key_Up, Qt::Key_Up})
        press(key);
      // The bottom-right byte: Right and Down must both leave the cursor there.
      grid->setCurrentCell(kGridRows - 1, 16);
      press(Qt::Key_Right);
      press(Qt::Key_Down);
    });
    QTest::mouseClick(program.window->memory_picture(), Qt::LeftButton);
    // Points are (column, row). From (1,1): Right (2,1), Down (2,2), Down (2,3), Left (1,3). The
    // second Left stays at (1,3) because column 0 is addresses. Up, Up give (1,2), (1,1), and the
    // last Up stays because row 0 is the header.
    const QList<QPoint> expected = {{2, 1}, {2, 2}, {2, 3}, {1, 3}, {1, 3}, {1, 2}, {1, 1},
                                    {1, 1}, {16, kGridRows - 1}, {16, kGridRows - 1}};
    QCOMPARE(visited, expected);
  }
};

}  // namespace emu::gui::testing

QTEST_MAIN(emu::gui::testing::AccessibilityTest)
#include "accessibility_test.moc"
