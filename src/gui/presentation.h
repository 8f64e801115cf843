#pragma once
// How the main window is shown in a classroom: zoom, full screen, the theme, where the
// window opens, and the settings that keep these (and the speed) between runs.

#include <QObject>

class QMenu;

namespace emu::gui {

class MainWindow;
class Settings;

class Presentation : public QObject {
  Q_OBJECT
 public:
  // Adds its commands to `menu` (the View menu).
  Presentation(MainWindow& window, QMenu* menu);

  void zoom_in();
  void zoom_out();
  void zoom_reset();
  void set_zoom(double zoom);
  double zoom() const;
  void toggle_full_screen();
  void set_theme(const QString& name);
  QString theme() const { return theme_; }

  // Places the window as the settings say, or else centred and sized to fit the screen.
  // From now on keeps geometry, zoom, theme and speed in `settings`.
  void restore(Settings& settings);
  // Centres the window on its screen, at the figure's own size or as much as fits.
  static void place_on_screen(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void scale_menus_and_status(double zoom);

  MainWindow& window_;
  Settings* settings_ = nullptr;
  QString theme_;
  bool was_maximised_ = false;
};

}  // namespace emu::gui
