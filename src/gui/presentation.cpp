#include "gui/presentation.h"

#include <QActionGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QSlider>
#include <cmath>
#include <string>

#include "gui/command_binding.h"
#include "gui/main_window.h"
#include "gui/scene_area.h"
#include "gui/settings.h"
#include "gui/translated.h"
#include "machine/widgets.h"
#include "scene/themes.h"

namespace emu::gui {

namespace {

constexpr double kZoomStep = 1.1;

struct ThemeEntry {
  const char* name;
  const char* caption;
};

}  // namespace

Presentation::Presentation(MainWindow& window, QMenu* menu)
    : QObject(&window), window_(window), theme_(QStringLiteral("light")) {
  menu->addSeparator();
  auto add = [&](const char* name, const char* caption, const char* command, auto handler) {
    QAction* action = menu->addAction(QString());
    set_translated_text(action, "Presentation", caption);
    action->setObjectName(QString::fromLatin1(name));
    bind_command(action, command);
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
  window_.installEventFilter(this);
}

double Presentation::zoom() const { return window_.scene_area()->zoom(); }

void Presentation::set_zoom(double zoom) {
  window_.scene_area()->set_zoom(zoom);
  if (settings_) settings_->set_zoom(this->zoom());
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
    was_maximised_ = window_.isMaximized();
    window_.showFullScreen();
  }
}

void Presentation::set_theme(const QString& name) {
  const scene::Theme& theme = scene::theme(name.toStdString());
  theme_ = QString::fromUtf8(theme.name.data(), theme.name.size());
  if (auto* action = window_.findChild<QAction*>(QStringLiteral("theme_") + theme_))
    action->setChecked(true);
  window_.set_theme(theme);
  if (settings_) settings_->set_theme(theme_);
}

void Presentation::place_on_screen(QWidget& window) {
  QScreen* screen = window.screen();
  const QRect room = screen->availableGeometry();
  // The frame the window system adds, as far as it is known before showing.
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  const QSize natural = window.sizeHint();
  QSize size = natural;
  const QSize fits = room.size() - frame;
  if (size.width() > fits.width() || size.height() > fits.height())
    size.scale(fits, Qt::KeepAspectRatio);
  window.resize(size);
  window.move(room.center() -
              QPoint(size.width() + frame.width(), size.height() + frame.height()) / 2);
}

void Presentation::restore(Settings& settings) {
  settings_ = &settings;
  const QByteArray geometry = settings.geometry();
  if (geometry.isEmpty() || !window_.restoreGeometry(geometry)) place_on_screen(window_);
  // A state that does not fit this version of the window is ignored by Qt.
  window_.restoreState(settings.window_state());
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
    window_.showNormal();
    return true;
  }
  if (watched == &window_ && event->type() == QEvent::Close && settings_) {
    settings_->set_geometry(window_.saveGeometry());
    settings_->set_window_state(window_.saveState());
  }
  return false;
}

}  // namespace emu::gui
