/*
 * Supplies a Fusion-based proxy style that differs from Fusion only in answering the Alt-key menu
 * bar navigation hint with 1; every other hint goes to Fusion.
 */
#include "gui/app_style.h"

#include <QProxyStyle>
#include <QStyleFactory>

namespace emu::gui {

namespace {

class AppStyle : public QProxyStyle {
 public:
  AppStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

}  // namespace

QStyle* make_app_style() { return new AppStyle; }

}  // namespace emu::gui
