// emu8088: the desktop program. `emu8088 [--language el|en] [FILE]`

#include <QApplication>
#include <QCommandLineParser>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTimer>

#include "emulator/language.h"
#include "gui/accessible_names.h"
#include "gui/app_style.h"
#include "gui/first_frame.h"
#include "gui/language.h"
#include "gui/main_window.h"
#include "gui/presentation.h"
#include "gui/qt_host.h"
#include "gui/safekeeping.h"
#include "gui/settings.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(emu::gui::make_app_style());
  emu::gui::name_application();
  QApplication::setApplicationDisplayName(QStringLiteral("Emulator 8088"));
  QApplication::setDesktopFileName(QStringLiteral("io.github.emu8088.Emu8088"));

  QCommandLineParser options;
  options.setApplicationDescription(QStringLiteral("A teaching emulator of the Intel 8088"));
  options.addHelpOption();
  options.addVersionOption();
  const QCommandLineOption language(QStringLiteral("language"),
                                    QStringLiteral("Menus and messages in el (Greek) or en."),
                                    QStringLiteral("el|en"));
  options.addOption(language);
  options.addPositionalArgument(QStringLiteral("FILE"),
                                QStringLiteral("A program or an exercise (.emx) to open."));
  // Handles --help and --version itself and ends the program on an unknown option.
  options.process(app);

  // The language given on the command line, else the one chosen last time.
  const QString code =
      options.isSet(language) ? options.value(language) : emu::gui::Settings().language();
  const std::optional<emu::Language> chosen = emu::language_from_code(code.toStdString());
  // An unknown code, whether from the option or from the settings, prints the help and ends with
  // exit code 2, so *chosen below always has a value.
  if (!chosen) options.showHelp(2);
  // Done before any window is made, so every text is created already translated.
  emu::gui::load_translations(*chosen);

  emu::Emulator emu;
  emu::gui::QtHost host(emu);
  emu::start_up(emu, host);
  emu::choose_language(emu, *chosen);
  emu::gui::MainWindow window(emu, host);
  // After each language switch, the window redraws from the core's state.
  emu::gui::LanguageMenu language_menu(emu, window, [&window] { window.refresh(); });
  emu::gui::give_mnemonics(window.menuBar());
  emu::gui::Settings settings;
  window.presentation()->restore(settings);
  // Where safekeeping keeps its data: the platform's writable application data folder.
  const QString data_folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  emu::gui::Safekeeping safekeeping(emu, host, window, data_folder);
  emu::gui::ExitAfterFirstFrame::install_if_asked(window);
  window.show();
  // Questions and the file open once the window is up.
  const QStringList files = options.positionalArguments();
  // A zero-delay timer fires once the event loop runs, after the window is shown; only the first
  // FILE is opened, and only after any recovery offer. The lambda takes locals by reference, and
  // these live until exec returns.
  QTimer::singleShot(0, &window, [&] {
    safekeeping.offer_recovery();
    if (!files.isEmpty()) safekeeping.open_file(files.first());
  });
  return app.exec();
}
