#include "gui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace emu::gui {

namespace {

void install(const QString& file, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(file, folder))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

}  // namespace

void install_translations() {
  QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
  // Qt's own Greek where the system has it; ours, installed last, is asked first.
  install(QStringLiteral("qtbase_el"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  install(QStringLiteral("qt_standard_el"), QStringLiteral(":/i18n"));
}

}  // namespace emu::gui
