#include "gui/unsaved_changes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace emu::gui {

SaveAnswer ask_to_save_changes(QWidget* parent) {
  QMessageBox box(parent);
  box.setObjectName(QStringLiteral("save_changes"));
  box.setIcon(QMessageBox::Question);
  box.setWindowTitle(QStringLiteral("Emulator 8088"));
  box.setText(QCoreApplication::translate("UnsavedChanges", "Αποθήκευση αλλαγών στο πρόγραμμα;"));
  QPushButton* save = box.addButton(QCoreApplication::translate("UnsavedChanges", "Αποθήκευση"),
                                    QMessageBox::AcceptRole);
  save->setObjectName(QStringLiteral("save"));
  QPushButton* discard = box.addButton(QCoreApplication::translate("UnsavedChanges", "Απόρριψη"),
                                       QMessageBox::DestructiveRole);
  discard->setObjectName(QStringLiteral("discard"));
  QPushButton* cancel = box.addButton(QCoreApplication::translate("UnsavedChanges", "Άκυρο"),
                                      QMessageBox::RejectRole);
  cancel->setObjectName(QStringLiteral("cancel"));
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return SaveAnswer::save;
  if (box.clickedButton() == discard) return SaveAnswer::discard;
  return SaveAnswer::cancel;
}

}  // namespace emu::gui
