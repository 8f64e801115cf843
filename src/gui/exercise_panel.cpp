/*
 * Builds the exercise dock and its open and check actions, and ties them to the emulator's
 * exercise state. Opening reads an .emx file through the command-line reader, stores the exercise
 * in the emulator and applies its presets, then fills the dock's labels from it. Checking runs the
 * stored exercise's cases against the editor's lines and turns each case outcome into one list
 * row. Problems go to the host's message box in the language the core currently has.
 */
#include "gui/exercise_panel.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "cli/exercise_run.h"
#include "gui/command_binding.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "gui/run_controls.h"
#include "gui/translated.h"

namespace emu::gui {

namespace {

// QString::fromStdString reads the bytes as UTF-8, so Greek titles and statements keep their
// letters.
QString text_of(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Matches by suffix only and ignores case, so "lesson.emx" and "LESSON.EMX" both count; the file's
// content is never looked at.
bool is_exercise_file(const QString& path) {
  return path.endsWith(QStringLiteral(".emx"), Qt::CaseInsensitive);
}

ExercisePanel::ExercisePanel(MainWindow& window, Emulator& emu, QtHost& host)
    : QObject(&window), window_(window), emu_(emu), host_(host) {
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("exercise_panel"));
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(4, 4, 4, 4);
  title_ = new QLabel(content);
  title_->setObjectName(QStringLiteral("exercise_title"));
  title_->setWordWrap(true);
  QFont bold = title_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  title_->setFont(bold);
  text_ = new QLabel(content);
  text_->setObjectName(QStringLiteral("exercise_text"));
  text_->setWordWrap(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  results_ = new QListWidget(content);
  results_->setObjectName(QStringLiteral("exercise_results"));
  results_->setWordWrap(true);
  results_->setSelectionMode(QAbstractItemView::NoSelection);
  results_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(title_);
  layout->addWidget(text_);
  layout->addWidget(results_, 1);
  content->setMinimumSize(280, 160);

  dock_ = new QDockWidget(&window);
  dock_->setObjectName(QStringLiteral("exercise_dock"));
  dock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
  dock_->setAllowedAreas(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
  dock_->setWidget(content);
  set_translated_window_title(dock_, "ExercisePanel", QT_TRANSLATE_NOOP("ExercisePanel", "Άσκηση"));
  window.addDockWidget(Qt::RightDockWidgetArea, dock_);
  dock_->hide();

  // The open action exists only when the menu bar has a menu with object name File1; otherwise
  // open_ stays null and open_action() returns null.
  if (QMenu* file = window.menuBar()->findChild<QMenu*>(QStringLiteral("File1"))) {
    open_ = new QAction(file);
    set_translated_text(open_, "ExercisePanel",
                        QT_TRANSLATE_NOOP("ExercisePanel", "Άνοιγμα άσκησης"));
    open_->setObjectName(QStringLiteral("OpenExercise1"));
    bind_command(open_, "open-exercise");
    // Beside Open, where a student looks for it.
    const QList<QAction*> actions = file->actions();
    // Inserting before the third existing action makes the new one third; with two or fewer
    // actions, null makes insertAction append it at the end.
    file->insertAction(actions.size() > 2 ? actions[2] : nullptr, open_);
    connect(open_, &QAction::triggered, this, [this] {
      if (const auto path = host_.choose_exercise_file()) open_exercise(text_of(*path));
    });
  }
  // The application-wide shortcut context lets the check's shortcut fire while focus is in any
  // window of the program, not only the main one.
  check_ = new QAction(this);
  set_translated_text(check_, "ExercisePanel", QT_TRANSLATE_NOOP("ExercisePanel", "Έλεγχος"));
  check_->setObjectName(QStringLiteral("Check1"));
  bind_command(check_, "check");
  check_->setShortcutContext(Qt::ApplicationShortcut);
  connect(check_, &QAction::triggered, this, &ExercisePanel::check);
  // Without run controls the action is added to the window itself, so its shortcut still works
  // with no menu entry.
  if (window.run_controls() != nullptr) {
    window.run_controls()->menu()->addSeparator();
    window.run_controls()->menu()->addAction(check_);
  } else {
    window.addAction(check_);
  }
}

void ExercisePanel::open_exercise(const QString& path) {
  const ParsedExercise read = cli::read_exercise_file(path.toStdString());
  const Language language = emu_.machine.form1.language;
  // A line of 0 marks a file that could not be read at all; any other line gives the bad-line
  // message with the path, that line and the reader's explanation.
  if (read.error) {
    host_.show_message(
        read.error->line == 0
            ? format_message(MessageKey::file_unreadable, language, {path.toStdString()})
            : format_message(
                  MessageKey::exercise_bad_line, language,
                  {path.toStdString(), std::to_string(read.error->line), read.error->what}));
    return;
  }
  // The exercise is replaced and its presets applied only after a successful read, so a bad file
  // leaves the current exercise as it was.
  window_.call([&] {
    emu_.exercise = read.exercise;
    cli::apply_presets(emu_, *emu_.exercise);
  });
  // Old results belong to the previous exercise, so they are cleared before the new title and text
  // are shown.
  results_->clear();
  show_exercise();
}

void ExercisePanel::show_exercise() {
  if (!emu_.exercise) return;
  title_->setText(text_of(emu_.exercise->title));
  QStringList paragraphs;
  for (const std::string& p : emu_.exercise->text) paragraphs << text_of(p);
  text_->setText(paragraphs.join(QStringLiteral("\n\n")));
  dock_->show();
}

void ExercisePanel::check() {
  const Language language = emu_.machine.form1.language;
  if (!emu_.exercise) {
    host_.show_message(std::string(message_text(MessageKey::no_exercise_open, language)));
    return;
  }
  // Any edit still open is ended before the memo's lines are passed to the run.
  window_.end_edit_in_progress();
  results_->clear();
  try {
    const cli::ProgramOutcome outcome = cli::run_exercise(*emu_.exercise, emu_.machine.form1.Memo1.lines);
    for (const cli::CaseOutcome& c : outcome.cases) {
      // For a failed case only its first failure is shown, after the case's name.
      auto* item = new QListWidgetItem(
          text_of(c.passed() ? format_message(MessageKey::check_passed, language, {c.name})
                             : format_message(MessageKey::check_failed, language,
                                              {c.name, c.failures.front()})),
          results_);
      item->setForeground(c.passed() ? QColor(0x1B, 0x5E, 0x20) : QColor(0xB7, 0x1C, 0x1C));
    }
  } catch (const cli::ExerciseLineError& error) {
    host_.show_message(
        format_message(MessageKey::exercise_bad_line, language,
                       {emu_.exercise->title, std::to_string(error.line), error.what}));
  }
  dock_->show();
}

}  // namespace emu::gui
