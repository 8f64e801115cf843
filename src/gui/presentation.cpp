/*
 * Adds zoom, full-screen and theme entries to the given menu and applies them to the main window.
 * Once restore has been called, it also carries the window's geometry, panels, zoom, theme and
 * speed to and from Settings. Zoom lives in the scene area; set_zoom reads it back from there and
 * scales the menus and status line to match. An event filter on the window leaves full screen on
 * Esc, saves the geometry on close, and pulls the framed window onto the screen after it shows.
 */
#include "gui/presentation.h"

#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <cmath>
#include <string>

#include "gui/command_binding.h"
#include "gui/look.h"
#include "gui/main_window.h"
#include "gui/run_controls.h"
#include "gui/scene_area.h"
#include "gui/screen_fit.h"
#include "gui/settings.h"
#include "gui/translated.h"
#include "machine/widgets.h"
#include "scene/themes.h"

namespace emu::gui {

namespace {

// Each zoom step multiplies or divides by this, so 1 becomes 1.1 and then 1.21.
constexpr double kZoomStep = 1.1;
constexpr int kStatusPixels = 13;
// Window managers frame a new window within this many milliseconds.
constexpr int kFramedAfter = 250;

struct ThemeEntry {
  const char* name;
  const char* caption;
};

}  // namespace

// Parented to the window, which owns it.
Presentation::Presentation(MainWindow& window, QMenu* menu)
    : QObject(&window), window_(window), theme_(QStringLiteral("light")) {
  menu->addSeparator();
  auto add = [&](const char* name, const char* caption, const char* command, auto handler) {
    QAction* action = menu->addAction(QString());
    set_translated_text(action, "Presentation", caption);
    action->setObjectName(QString::fromLatin1(name));
    bind_command(action, command);
    // Application-wide, so the shortcuts also work from the program's other windows.
    action->setShortcutContext(Qt::ApplicationShortcut);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  add("zoom_in", QT_TRANSLATE_NOOP("Presentation", "Μεγέθυνση"), "zoom-in", [this] { zoom_in(); });
  add("zoom_out", QT_TRANSLATE_NOOP("Presentation", "Σμίκρυνση"), "zoom-out",
      [this] { zoom_out(); });
  add("zoom_reset", QT_TRANSLATE_NOOP("Presentation", "Κανονικό μέγεθος"), "zoom-fit",
      [this] { zoom_reset(); });
  add("full_screen", QT_TRANSLATE_NOOP("Presentation", "Πλήρης οθόνη"), "full-screen",
      [this] { toggle_full_screen(); });

  QMenu* themes = menu->addMenu(QString());
  set_translated_title(themes, "Presentation", QT_TRANSLATE_NOOP("Presentation", "Θέμα"));
  themes->setObjectName(QStringLiteral("themes"));
  // The group makes the theme entries exclusive, so checking one unchecks the others.
  auto* group = new QActionGroup(themes);
  const ThemeEntry entries[] = {{"light", QT_TRANSLATE_NOOP("Presentation", "Φωτεινό")},
                                {"dark", QT_TRANSLATE_NOOP("Presentation", "Σκοτεινό")},
                                {"contrast", QT_TRANSLATE_NOOP("Presentation", "Υψηλή αντίθεση")}};
  for (const ThemeEntry& entry : entries) {
    QAction* action = themes->addAction(QString());
    set_translated_text(action, "Presentation", entry.caption);
    action->setObjectName(QStringLiteral("theme_") + QLatin1String(entry.name));
    bind_command(action, std::string("theme-") + entry.name);
    action->setCheckable(true);
    action->setChecked(theme_ == QLatin1String(entry.name));
    group->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, name = QString::fromLatin1(entry.name)] { set_theme(name); });
  }
  // The filter sees the window's key, close and show events.
  window_.installEventFilter(this);
}

double Presentation::zoom() const { return window_.scene_area()->zoom(); }

void Presentation::set_zoom(double zoom) {
  window_.scene_area()->set_zoom(zoom);
  // Uses the zoom the scene area reports after the change, not the one requested, for both the
  // fonts and the stored setting.
  scale_menus_and_status(this->zoom());
  if (settings_) settings_->set_zoom(this->zoom());
}

void Presentation::scale_menus_and_status(double zoom) {
  // The menus and the status line grow with the figure, for the back of the room.
  QFont font = QApplication::font();
  // Starting from the application font each time keeps zooms from compounding: a 9-point font at
  // zoom 1.21 becomes 10.89 points.
  font.setPointSizeF(font.pointSizeF() * zoom);
  window_.menuBar()->setFont(font);
  for (QMenu* menu : window_.menuBar()->findChildren<QMenu*>()) menu->setFont(font);
  // The status line is sized in pixels: 13 at zoom 1.21 is 15.73, which rounds to 16.
  if (window_.run_controls() != nullptr)
    window_.run_controls()->status_label()->setFont(
        look::sans(std::max(1, int(std::lround(kStatusPixels * zoom)))));
}

void Presentation::zoom_in() { set_zoom(zoom() * kZoomStep); }
void Presentation::zoom_out() { set_zoom(zoom() / kZoomStep); }
void Presentation::zoom_reset() { set_zoom(1); }

void Presentation::toggle_full_screen() {
  if (window_.isFullScreen()) {
    if (was_maximised_)
      window_.showMaximized();
    else
      window_.showNormal();
  } else {
    // Remembered so that leaving full screen through the menu returns to a maximised window.
    was_maximised_ = window_.isMaximized();
    window_.showFullScreen();
  }
}

void Presentation::set_theme(const QString& name) {
  const scene::Theme& theme = scene::theme(name.toStdString());
  // The stored name is that of the theme scene::theme returned, and it is what the check mark and
  // the settings then use.
  theme_ = QString::fromUtf8(theme.name.data(), theme.name.size());
  if (auto* action = window_.findChild<QAction*>(QStringLiteral("theme_") + theme_))
    action->setChecked(true);
  window_.set_theme(theme);
  if (settings_) settings_->set_theme(theme_);
}

void Presentation::place_on_screen(QWidget& window) { fit_on_screen(window, window.sizeHint()); }

void Presentation::restore(Settings& settings) {
  // Kept first, since set_zoom and the handlers connected below write through it.
  settings_ = &settings;
  const QByteArray geometry = settings.geometry();
  // A geometry kept on another screen, or at another scale factor, is brought back inside.
  if (geometry.isEmpty() || !window_.restoreGeometry(geometry))
    place_on_screen(window_);
  else
    keep_on_screen(window_);
  for (const char* panel : {"code", "narration"}) {
    QAction* toggle = window_.findChild<QAction*>(QStringLiteral("show_") + QLatin1String(panel));
    if (toggle == nullptr) continue;
    // Checked before connecting, so restoring the saved state is not written straight back; a
    // panel whose toggle is not found is skipped.
    toggle->setChecked(settings.panel_shown(QLatin1String(panel)));
    connect(toggle, &QAction::toggled, this,
            [this, panel](bool shown) { settings_->set_panel_shown(QLatin1String(panel), shown); });
  }
  set_zoom(settings.zoom());
  set_theme(settings.theme());
  if (const std::optional<int> speed = settings.speed())
    window_.set_speed(std::clamp(*speed, TrackBar::kMin, TrackBar::kMax));
  connect(window_.track_bar(), &QSlider::valueChanged, this,
          [this](int position) { settings_->set_speed(position); });
}

bool Presentation::eventFilter(QObject* watched, QEvent* event) {
  // Esc with no run to stop (Stop is disabled then) leaves full screen.
  if (watched == &window_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && window_.isFullScreen()) {
    // Consumed so the key goes no further.
    window_.showNormal();
    return true;
  }
  if (watched == &window_ && event->type() == QEvent::Close && settings_) {
    settings_->set_geometry(window_.saveGeometry());
  }
  // Once the window system has framed the window, the frame is known: all of it on screen.
  if (watched == &window_ && event->type() == QEvent::Show)
    QTimer::singleShot(kFramedAfter, &window_, [this] { keep_on_screen(window_); });
  // Returning false lets every event go on to the window, the close included.
  return false;
}

}  // namespace emu::gui
