// Places the widgets of the main window over the figure at its current scale, and
// gives them the theme's colours.

#include <QLabel>
#include <QPlainTextEdit>
#include <QSlider>
#include <QStyle>
#include <cmath>

#include "gui/clickable_picture.h"
#include "gui/datapath_view.h"
#include "gui/drawings.h"
#include "gui/field_edit.h"
#include "gui/field_look.h"
#include "gui/look.h"
#include "gui/main_window.h"
#include "gui/program_editor.h"
#include "gui/qt_host.h"
#include "gui/run_controls.h"
#include "gui/scene_area.h"
#include "machine/form1.h"
#include "scene/scene.h"

namespace emu::gui {

namespace {

// QLineEdit's own room on each side of its text.
constexpr int kLineEditMargin = 2;

}  // namespace

int MainWindow::scaled_pixels(int scene_pixels) const {
  return std::max(1, int(std::lround(scene_pixels * view_->scale())));
}

QFont MainWindow::field_font(FieldId id, bool bold) const {
  // As large as the figure's scale gives, as long as the field's widest text fits its
  // box: at small scales whole pixels and frames take more than their share.
  const FieldEdit* edit = field(id);
  const int frame =
      edit->hasFrame() ? 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
  const qreal room = view_->map(scene::field(id).rect).width() - frame - 2 * kLineEditMargin;
  const QString widest(widest_digits(id), QLatin1Char('0'));
  int pixels = std::max(1, int(scene::field(id).pixels * view_->scale()));
  while (pixels > 1 && QFontMetricsF(look::mono(pixels, true)).horizontalAdvance(widest) > room)
    --pixels;
  return look::mono(pixels, bold);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  lay_out();
}

void MainWindow::lay_out() {
  using scene::Control;
  // Only at the size the window shows at, and once for each scale and place: the
  // figure passes through other sizes while the window is built.
  if (!isVisible()) return;
  const std::pair<qreal, QPointF> now(view_->scale(), view_->origin());
  if (laid_out_for_ == now) return;
  laid_out_for_ = now;
  for (const scene::Field& place : scene::fields()) {
    FieldEdit* edit = field(place.id);
    edit->setGeometry(view_->map(place.rect));
    edit->setFont(field_font(place.id, emu_.machine.form1.field(place.id).bold));
  }
  track_bar_->setGeometry(view_->map(scene::control(Control::track_bar)));
  label1_->setGeometry(view_->map(scene::control(Control::label1)));
  // The run control buttons' font: one font fewer to set up.
  label1_->setFont(look::sans(scaled_pixels(scene::kButtonPixels), true));
  draw_buttons();
  if (run_controls_ != nullptr) run_controls_->lay_out();
  host_.set_figure_scale(view_->scale());
}

void MainWindow::draw_buttons() {
  using scene::Control;
  // Drawn at the figure's scale by the first lay-out.
  if (!laid_out_for_) return;
  const qreal dpr = devicePixelRatioF();
  const scene::Theme& theme = view_->theme();
  const auto place = [&](ClickablePicture* button, Control control, auto draw) {
    const QRect rect = view_->map(scene::control(control));
    button->set_pixmap(draw(rect.size(), dpr, theme));
    button->move(rect.topLeft());
  };
  place(step_, Control::step_button, draw_step_button);
  place(run_, Control::run_button, draw_run_button);
  place(memory_, Control::memory_button, draw_memory_button);
}

void MainWindow::set_speed(int position) {
  call([&] { set_animation_speed(emu_.machine.form1, position); });
}

void MainWindow::set_theme(const scene::Theme& theme) {
  // The fields already wear the theme they were first shown in.
  restyle_fields_ = &theme != &view_->theme();
  view_->set_theme(theme);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, to_qcolor(theme.background));
  palette.setColor(QPalette::WindowText, to_qcolor(theme.text));
  palette.setColor(QPalette::Base, to_qcolor(theme.field));
  palette.setColor(QPalette::Text, to_qcolor(theme.field_text));
  palette.setColor(QPalette::Button, to_qcolor(theme.panel));
  palette.setColor(QPalette::ButtonText, to_qcolor(theme.text));
  palette.setColor(QPalette::AlternateBase, to_qcolor(theme.panel));
  // The whole window: the menus, the panels beside the figure and the status line too.
  setPalette(palette);
  label1_->setStyleSheet(QStringLiteral("color: %1;").arg(to_qcolor(theme.text).name()));
  // The speed control's groove and ticks in the theme's own line colours, so they show
  // on a dark card too.
  QPalette slider = palette;
  slider.setColor(QPalette::Window, to_qcolor(theme.panel));
  slider.setColor(QPalette::WindowText, to_qcolor(theme.text));
  slider.setColor(QPalette::Button, to_qcolor(theme.bus));
  slider.setColor(QPalette::Mid, to_qcolor(theme.bus_outline));
  slider.setColor(QPalette::Dark, to_qcolor(theme.text));
  slider.setColor(QPalette::Shadow, to_qcolor(theme.text));
  slider.setColor(QPalette::Highlight, to_qcolor(theme.unit_outline));
  track_bar_->setPalette(slider);
  draw_buttons();
  show_refused_marks();
  refresh();
}

}  // namespace emu::gui
