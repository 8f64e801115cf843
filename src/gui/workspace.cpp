/*
 * Lays out the figure, the program view and the narration at one scale in scene units. The program
 * column sits beside the figure with the narration below, or program and narration fold into a tab
 * widget in that column. lay_out records the scale and fold state and calls place, which also runs
 * on every resize and when the narration is set or toggled. place sizes the column, gives the
 * figure the remaining width and emits laid_out. folds_in compares the scale each arrangement
 * allows and prefers folding only for a gain above kFoldGain.
 */
#include "gui/workspace.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>

#include "gui/datapath_view.h"
#include "gui/look.h"
#include "gui/narration_panel.h"
#include "gui/program_view.h"
#include "gui/translated.h"
#include "scene/scene.h"

namespace emu::gui {

namespace {

// Sizes in scene units: the program's letters, the narration's height below the figure.
constexpr int kProgramPixels = 13;
constexpr qreal kNarrationHeight = 190;
constexpr int kTabPixels = 13;
// Folding hides a panel behind a tab: worth it only for a clearly larger figure.
constexpr qreal kFoldGain = 1.15;

// Measured at ten times the size and divided back, plus 6% spare. For example, natural_width(130)
// / 10 × 1.06.
qreal program_width() {
  // Measured at a large size, with room for small letters' rounding to whole pixels.
  return ProgramView::natural_width(kProgramPixels * 10) / 10.0 * 1.06;
}

// Rounds and never gives less than 1. For example, 13 units at scale 0.03 gives 0.39, rounded to
// 0, raised to 1.
int scaled(qreal units, qreal scale) { return std::max(1, int(std::lround(units * scale))); }

}  // namespace

// The narration comes later through set_narration, and place does nothing until then.
Workspace::Workspace(DatapathView* figure, ProgramView* program, QWidget* parent)
    : QWidget(parent), figure_(figure), program_(program) {
  setObjectName(QStringLiteral("workspace"));
  figure_->setParent(this);
  program_->setParent(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("panel_tabs"));
  tabs_->setDocumentMode(true);
  tabs_->hide();
  follow_language(tabs_, [this] { name_tabs(); });
}

void Workspace::name_tabs() {
  // Tabs exist only while folded, holding the program and the narration.
  if (tabs_->count() != 2) return;
  tabs_->setTabText(0, QCoreApplication::translate("Workspace", "Πρόγραμμα"));
  tabs_->setTabText(1, QCoreApplication::translate("Workspace", "Τι έγινε"));
}

int Workspace::fixed_width() const {
  // The editor's scroll bar keeps the style's width at every scale.
  return style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// Takes the larger of the scaled measured width and the width measured at the rounded letter size,
// so small scales still fit the text. The scroll bar is added on top.
int Workspace::column_width(qreal scale) const {
  return std::max(scaled(program_width(), scale),
                  ProgramView::natural_width(scaled(kProgramPixels, scale))) +
         fixed_width();
}

// Measured at ten times the size for a fractional result in scene units.
qreal Workspace::line_height() {
  return QFontMetricsF(look::mono(kProgramPixels * 10)).lineSpacing() / 10.0;
}

void Workspace::set_narration(NarrationPanel* narration) {
  narration_ = narration;
  narration_->setParent(this);
  place();
}

void Workspace::set_narration_shown(bool shown) {
  narration_shown_ = shown;
  place();
}

QSizeF Workspace::canvas(bool folded) const {
  const qreal below = narration_ && narration_shown_ && !folded ? kNarrationHeight : 0;
  return QSizeF(program_width() + scene::kBounds.width, scene::kBounds.height + below);
}

// fit is the scale each canvas allows. For example, with 0.8 unfolded and 0.9 folded, 0.9 > 0.8 ×
// 1.15 = 0.92 fails, so the panels stay unfolded.
bool Workspace::folds_in(QSize room) const {
  if (!narration_ || !narration_shown_) return false;
  const auto fit = [&](QSizeF c) {
    return std::min((room.width() - fixed_width()) / c.width(), room.height() / c.height());
  };
  return fit(canvas(true)) > fit(canvas(false)) * kFoldGain;
}

void Workspace::lay_out(qreal scale, bool folded) {
  scale_ = scale;
  // Folding needs a shown narration; otherwise the panels unfold.
  fold(folded && narration_ && narration_shown_);
  place();
}

void Workspace::resizeEvent(QResizeEvent*) { place(); }

void Workspace::fold(bool folded) {
  // Repeated calls change nothing, so the pages are never added twice.
  if (folded == folded_) return;
  folded_ = folded;
  if (folded) {
    tabs_->addTab(program_, QString());
    tabs_->addTab(narration_, QString());
    name_tabs();
    tabs_->show();
  } else {
    // clear removes the pages without deleting them. They are reparented back and the program
    // shown again, while place decides the narration's visibility.
    tabs_->clear();
    program_->setParent(this);
    narration_->setParent(this);
    program_->show();
    tabs_->hide();
  }
}

void Workspace::place() {
  if (!narration_) return;
  const qreal s = scale_;
  narration_->set_text_scale(s);
  const int left = column_width(s);
  program_->set_text_pixels(scaled(kProgramPixels, s));
  const bool below = narration_shown_ && !folded_;
  const int narration_height = below ? scaled(kNarrationHeight, s) : 0;
  // At least 1 pixel, even when the narration is taller than the widget.
  const int top_height = std::max(1, height() - narration_height);
  const QRect column(0, 0, left, top_height);
  // The figure takes every pixel the panels do not need.
  figure_->setGeometry(left, 0, std::max(1, width() - left), top_height);
  if (folded_) {
    tabs_->tabBar()->setFont(look::sans(scaled(kTabPixels, s)));
    tabs_->setGeometry(column);
  } else {
    program_->setGeometry(column);
    narration_->setVisible(below);
    if (below) narration_->setGeometry(0, top_height, width(), narration_height);
  }
  emit laid_out();
}

}  // namespace emu::gui
