#include "gui/settings.h"

#include <QCoreApplication>

namespace emu::gui {

namespace {

const QString kLanguage = QStringLiteral("language");
const QString kRecentFiles = QStringLiteral("recent_files");

}  // namespace

void name_application() {
  QCoreApplication::setOrganizationName(QStringLiteral("emu8088"));
  QCoreApplication::setApplicationName(QStringLiteral("emu8088"));
  QCoreApplication::setApplicationVersion(QStringLiteral(EMU8088_VERSION));
}

void keep_settings_in(const QString& folder) {
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

Settings::Settings()
    : store_(QSettings::defaultFormat(), QSettings::UserScope, QCoreApplication::organizationName(),
             QCoreApplication::applicationName()) {}

QString Settings::language() const {
  const QString language = store_.value(kLanguage).toString();
  return language == QLatin1String("en") ? language : QStringLiteral("el");
}

void Settings::set_language(const QString& language) { store_.setValue(kLanguage, language); }

QStringList Settings::recent_files() const { return store_.value(kRecentFiles).toStringList(); }

void Settings::set_recent_files(const QStringList& paths) { store_.setValue(kRecentFiles, paths); }

}  // namespace emu::gui
