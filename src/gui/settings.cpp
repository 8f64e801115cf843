/*
 * Stores the user's preferences in QSettings, keyed by the organisation and application names set
 * in name_application. keep_settings_in chooses the INI format and its folder; only QSettings
 * objects made after that call use them. Each Settings builds its own store, and each getter falls
 * back to a default when a value is missing or unreadable.
 */
#include "gui/settings.h"

#include <QCoreApplication>

namespace emu::gui {

namespace {

const QString kLanguage = QStringLiteral("language");
const QString kRecentFiles = QStringLiteral("recent_files");
const QString kGeometry = QStringLiteral("geometry");
// The panel name is appended to this prefix, and QSettings treats the slash as a group separator,
// so all panels fall under one group.
const QString kPanelShown = QStringLiteral("panel_shown/");
const QString kZoom = QStringLiteral("zoom");
const QString kTheme = QStringLiteral("theme");
const QString kSpeed = QStringLiteral("speed");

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
  // Anything other than "en", including a missing value, reads as "el".
  return language == QLatin1String("en") ? language : QStringLiteral("el");
}

void Settings::set_language(const QString& language) { store_.setValue(kLanguage, language); }

QStringList Settings::recent_files() const { return store_.value(kRecentFiles).toStringList(); }

void Settings::set_recent_files(const QStringList& paths) { store_.setValue(kRecentFiles, paths); }

QByteArray Settings::geometry() const { return store_.value(kGeometry).toByteArray(); }

void Settings::set_geometry(const QByteArray& geometry) { store_.setValue(kGeometry, geometry); }

bool Settings::panel_shown(const QString& panel) const {
  // A panel with no stored value counts as shown.
  return store_.value(kPanelShown + panel, true).toBool();
}

void Settings::set_panel_shown(const QString& panel, bool shown) {
  store_.setValue(kPanelShown + panel, shown);
}

double Settings::zoom() const {
  bool ok = false;
  const double zoom = store_.value(kZoom).toDouble(&ok);
  // A missing, unparsable, zero or negative value gives 1.0.
  return ok && zoom > 0 ? zoom : 1.0;
}

void Settings::set_zoom(double zoom) { store_.setValue(kZoom, zoom); }

// The stored name is returned as it is; it is not checked against any list of themes.
QString Settings::theme() const { return store_.value(kTheme, QStringLiteral("light")).toString(); }

void Settings::set_theme(const QString& name) { store_.setValue(kTheme, name); }

std::optional<int> Settings::speed() const {
  bool ok = false;
  const int position = store_.value(kSpeed).toInt(&ok);
  // A missing or unparsable speed gives no value, so the caller keeps its own default.
  if (!ok) return std::nullopt;
  return position;
}

void Settings::set_speed(int position) { store_.setValue(kSpeed, position); }

}  // namespace emu::gui
