#pragma once
// The desktop program's settings, kept between runs (QSettings under the names set by
// `name_application`). Each setting has a typed getter and setter here, so its key and
// its default live in one place. The headless driver never reads or writes settings.

#include <QSettings>
#include <QString>
#include <QStringList>
#include <optional>

namespace emu::gui {

// Organisation and application names, under which the settings and the user's data
// folder live. Call once, before the first Settings is made.
void name_application();

// Keeps every Settings made from now on in `folder` (an INI file) instead of the user's
// own store: for tests.
void keep_settings_in(const QString& folder);

class Settings {
 public:
  Settings();

  // "el" or "en"; Greek when nothing was saved.
  QString language() const;
  void set_language(const QString& language);

  // The most recently opened or saved program files, newest first.
  QStringList recent_files() const;
  void set_recent_files(const QStringList& paths);

  // The main window's geometry (QWidget::saveGeometry); empty when none was kept.
  QByteArray geometry() const;
  void set_geometry(const QByteArray& geometry);

  // Whether a panel ("narration", "code") is shown; shown when nothing was saved.
  bool panel_shown(const QString& panel) const;
  void set_panel_shown(const QString& panel, bool shown);

  // The figure's zoom, 1 when nothing was saved.
  double zoom() const;
  void set_zoom(double zoom);

  // The theme's name ("light", "dark", "contrast"); "light" when nothing was saved.
  QString theme() const;
  void set_theme(const QString& name);

  // The speed control's position, when one was saved.
  std::optional<int> speed() const;
  void set_speed(int position);

  // Writes pending changes to disk now (they are written on destruction anyway).
  void sync() { store_.sync(); }

 private:
  QSettings store_;
};

}  // namespace emu::gui
