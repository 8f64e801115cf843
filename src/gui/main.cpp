// emu8088: the desktop program.

#include <QApplication>

#include "gui/app_style.h"
#include "gui/first_frame.h"
#include "gui/main_window.h"
#include "gui/presentation.h"
#include "gui/qt_host.h"
#include "gui/settings.h"
#include "gui/translations.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(emu::gui::make_app_style());
  emu::gui::name_application();
  emu::gui::install_translations();

  emu::Emulator emu;
  emu::gui::QtHost host(emu);
  emu::start_up(emu, host);
  emu::gui::MainWindow window(emu, host);
  emu::gui::Settings settings;
  window.presentation()->restore(settings);
  emu::gui::ExitAfterFirstFrame::install_if_asked(window);
  window.show();
  return app.exec();
}
