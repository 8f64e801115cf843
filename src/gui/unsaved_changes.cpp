/*
 * Builds modal questions from a list of buttons and turns the clicked button's object name back
 * into an enum answer. ask adds the buttons in order with translated texts and roles. It makes the
 * first button the default and the last the Esc button, and returns the clicked button's name, or
 * the last's when none was clicked. The two public questions compare that name against their own,
 * and anything unmatched falls to the last, cautious answer.
 */
#include "gui/unsaved_changes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <initializer_list>

#include "emulator/window_title.h"

namespace emu::gui {

namespace {

// name must equal the string its caller compares the answer with.
struct Button {
  const char* name;     // the object name, which the answer is read from
  const char* context;  // of the translated text
  const char* text;
  QMessageBox::ButtonRole role;
};

// A modal question whose first button is the default and whose last is Esc's; the object
// name of the button clicked (Esc's when the box was closed).
QString ask(QWidget* parent, const char* name, const QString& text,
            std::initializer_list<Button> buttons) {
  QMessageBox box(parent);
  box.setObjectName(QString::fromLatin1(name));
  box.setIcon(QMessageBox::Question);
  // The length is passed explicitly, since a string_view's data need not end in a null.
  box.setWindowTitle(QString::fromUtf8(kProgramTitle.data(), qsizetype(kProgramTitle.size())));
  box.setText(text);
  QPushButton* last = nullptr;
  for (const Button& b : buttons) {
    last = box.addButton(QCoreApplication::translate(b.context, b.text), b.role);
    last->setObjectName(QString::fromLatin1(b.name));
    // Only the first button becomes the default: once one is set, defaultButton is no longer null.
    if (!box.defaultButton()) box.setDefaultButton(last);
  }
  // After the loop, last is the final button. The list must not be empty, or last stays null.
  box.setEscapeButton(last);
  box.exec();
  // The fallback keeps the answer one of the given names.
  return box.clickedButton() ? box.clickedButton()->objectName() : last->objectName();
}

}  // namespace

SaveAnswer ask_to_save_changes(QWidget* parent) {
  const QString answer =
      ask(parent, "save_changes",
          QCoreApplication::translate("UnsavedChanges", "Αποθήκευση αλλαγών στο πρόγραμμα;"),
          {{"save", "UnsavedChanges", "Αποθήκευση", QMessageBox::AcceptRole},
           {"discard", "UnsavedChanges", "Απόρριψη", QMessageBox::DestructiveRole},
           {"cancel", "UnsavedChanges", "Άκυρο", QMessageBox::RejectRole}});
  if (answer == QLatin1String("save")) return SaveAnswer::save;
  if (answer == QLatin1String("discard")) return SaveAnswer::discard;
  // Any other name, "cancel" included, cancels.
  return SaveAnswer::cancel;
}

// The file name fills %1 after translation, so translations must keep the placeholder.
RecoveryAnswer ask_to_recover(QWidget* parent, const QString& program) {
  const QString answer =
      ask(parent, "recover",
          QCoreApplication::translate(
              "Safekeeping",
              "Το emu8088 έκλεισε απρόσμενα ενώ το πρόγραμμα «%1» είχε αλλαγές που δεν "
              "αποθηκεύτηκαν. Να ανακτηθεί το πρόγραμμα;")
              .arg(program),
          {{"restore", "Safekeeping", "Ανάκτηση", QMessageBox::AcceptRole},
           {"discard", "Safekeeping", "Απόρριψη", QMessageBox::DestructiveRole},
           {"later", "Safekeeping", "Αργότερα", QMessageBox::RejectRole}});
  if (answer == QLatin1String("restore")) return RecoveryAnswer::restore;
  if (answer == QLatin1String("discard")) return RecoveryAnswer::discard;
  // "later" and any unmatched name keep the copy, as the header promises.
  return RecoveryAnswer::later;
}

}  // namespace emu::gui
