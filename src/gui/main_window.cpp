#include "gui/main_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

#include "animation/player.h"
#include "assembler/line_assembler.h"
#include "emulator/command_table.h"
#include "emulator/editor_undo.h"
#include "emulator/program_editor.h"
#include "emulator/program_files.h"
#include "emulator/register_handlers.h"
#include "emulator/run_control.h"
#include "emulator/trace_export.h"
#include "emulator/window_title.h"
#include "gui/accessible_names.h"
#include "gui/clickable_picture.h"
#include "gui/command_binding.h"
#include "gui/datapath_view.h"
#include "gui/drawings.h"
#include "gui/exercise_panel.h"
#include "gui/explanations.h"
#include "gui/field_edit.h"
#include "gui/field_look.h"
#include "gui/look.h"
#include "gui/narration_panel.h"
#include "gui/predict_panel.h"
#include "gui/presentation.h"
#include "gui/program_editor.h"
#include "gui/program_view.h"
#include "gui/qt_host.h"
#include "gui/run_controls.h"
#include "gui/safekeeping.h"
#include "gui/scene_area.h"
#include "gui/translated.h"
#include "gui/workspace.h"

namespace emu::gui {

namespace {

void sync_timer(QTimer& timer, const Timer& model, unsigned& restarts) {
  if (!model.enabled()) {
    timer.stop();
  } else if (!timer.isActive() || model.restarts() != restarts ||
             timer.interval() != model.interval_ms()) {
    timer.start(model.interval_ms());
  }
  restarts = model.restarts();
}

}  // namespace

MainWindow::MainWindow(Emulator& emu, QtHost& host) : emu_(emu), host_(host) {
  setWindowTitle(QString::fromUtf8(kProgramTitle.data(), qsizetype(kProgramTitle.size())));
  setObjectName(QStringLiteral("TForm1"));
  view_ = new DatapathView(nullptr);
  build_editor();
  workspace_ = new Workspace(view_, program_, nullptr);
  area_ = new SceneArea(workspace_, this);
  setCentralWidget(area_);
  build_fields();
  build_controls();
  build_menus();
  run_controls_ = new RunControls(*this, emu_);
  // Laid out once the figure has its size (its first resize, before the first frame), so
  // no fonts are set up for a scale never shown.
  connect(view_, &DatapathView::scaled, this, &MainWindow::lay_out);
  // The memory picture's caption is part of its drawing: drawn again in a new language.
  // (Before the first lay-out there is nothing to draw again.)
  follow_language(this, [this] {
    if (view_->isVisible()) draw_buttons();
  });
  explanations_ = new Explanations(*this, emu_);
  // The question stands between the running instruction and its steps.
  NarrationPanel* narration = explanations_->narration();
  predict_ = new PredictPanel(*this, emu_, narration);
  if (auto* box = qobject_cast<QBoxLayout*>(narration->layout())) box->insertWidget(1, predict_);
  exercise_ = new ExercisePanel(*this, emu_, host_);
  timer1_.setObjectName(QStringLiteral("Timer1"));
  timer2_.setObjectName(QStringLiteral("Timer2"));
  connect(&timer1_, &QTimer::timeout, this, &MainWindow::timer1_tick);
  connect(&timer2_, &QTimer::timeout, this, &MainWindow::timer2_tick);
  host_.set_main_window(this);
  host_.set_after_memory_window([this] { refresh(); });
  host_.set_before_box([this] { refresh(); });
  refresh();
  resize(sizeHint());
}

MainWindow::~MainWindow() {
  // The host may outlive the window (tests): it calls back into it no more.
  host_.set_before_box(nullptr);
  host_.set_after_memory_window(nullptr);
}

void MainWindow::timer1_tick() {
  call([this] { animation_tick(emu_.machine); });
}

void MainWindow::timer2_tick() {
  call([this] { run_tick(emu_); });
}

void MainWindow::build_fields() {
  for (const scene::Field& place : scene::fields()) {
    auto* edit = new FieldEdit(place.id, view_);
    edit->setTextMargins(0, 0, 0, 0);
    follow_language(edit, [this, edit, id = place.id] {
      edit->setAccessibleName(accessible_name(id, emu_.machine.form1.language));
    });
    fields_[static_cast<std::size_t>(place.id)] = edit;
    connect(edit, &QLineEdit::textEdited, this,
            [this, id = place.id](const QString& text) { field_edited(id, text); });
    connect(edit, &FieldEdit::typed_while_read_only, this, &MainWindow::field_edited);
    // Leaving runs after the focus has settled, never inside Qt's focus change.
    connect(edit, &FieldEdit::left, this, &MainWindow::field_left, Qt::QueuedConnection);
  }
}

void MainWindow::build_editor() {
  program_ = new ProgramView;
  memo2_ = program_->addresses();
  memo1_ = program_->editor();
  memo1_->set_key_filter([this](char32_t key) { return editor_key(key); });
  // A paste enters its lines as Enter does, so it belongs to the core.
  memo1_->set_paste([this](const std::string& text) { paste_into_editor(text); });
  // Undo and redo belong to the core, which knows what an Enter classified.
  memo1_->setUndoRedoEnabled(false);
  memo1_->set_history_keys(
      command_keys("undo"), [this] { call([this] { do_command(emu_, "undo"); }); },
      command_keys("redo"), [this] { call([this] { do_command(emu_, "redo"); }); });
  connect(memo1_, &QPlainTextEdit::textChanged, this, &MainWindow::mirror_editor);
  connect(memo1_, &QPlainTextEdit::cursorPositionChanged, this, &MainWindow::mirror_editor);
}

void MainWindow::build_controls() {
  // Their pictures are drawn by lay_out, at the figure's scale.
  step_ = new ClickablePicture(QPixmap(), QString(), view_);
  set_translated_tooltip(step_, "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Βηματική Εκτέλεση"));
  step_->setObjectName(QStringLiteral("im_single_step"));
  run_ = new ClickablePicture(QPixmap(), QString(), view_);
  set_translated_tooltip(run_, "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Συνεχής Εκτέλεση"));
  run_->setObjectName(QStringLiteral("im_run"));
  memory_ = new ClickablePicture(QPixmap(), QString(), view_);
  memory_->setObjectName(QStringLiteral("Image4"));
  connect(step_, &ClickablePicture::clicked, this, [this] { run_command("step"); });
  connect(run_, &ClickablePicture::clicked, this, [this] { run_command("run"); });
  connect(memory_, &ClickablePicture::clicked, this,
          [this] { call([this] { do_command(emu_, "memory"); }); });

  track_bar_ = new QSlider(Qt::Horizontal, view_);
  track_bar_->setObjectName(QStringLiteral("TrackBar1"));
  track_bar_->setRange(TrackBar::kMin, TrackBar::kMax);
  // Arrow keys and Page Up/Down both move the speed by a tenth of a second.
  track_bar_->setPageStep(100);
  track_bar_->setSingleStep(100);
  track_bar_->setTickInterval(200);
  track_bar_->setTickPosition(QSlider::TicksBelow);
  track_bar_->setCursor(Qt::PointingHandCursor);
  connect(track_bar_, &QSlider::valueChanged, this, [this](int position) {
    call([&] { set_animation_speed(emu_.machine.form1, position); });
  });

  label1_ = new QLabel(view_);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setAlignment(Qt::AlignCenter);
  // Read out by their hints; the memory picture and the speed by their captions.
  follow_language(this, [this] {
    step_->setAccessibleName(step_->toolTip());
    run_->setAccessibleName(run_->toolTip());
    memory_->setAccessibleName(QCoreApplication::translate("Drawings", "εμφάνιση μνήμης"));
    track_bar_->setAccessibleName(QCoreApplication::translate("Drawings", "διάρκεια βήματος:"));
    memo1_->setAccessibleName(QCoreApplication::translate("Workspace", "Πρόγραμμα"));
    memo2_->setAccessibleName(QCoreApplication::translate("MainWindow", "Διευθύνσεις"));
  });
}

void MainWindow::build_menus() {
  // A menu entry that gives the core command `command`: its keys, enabled rule and action
  // are the command table's.
  auto add = [this](QMenu* menu, const char* name, const char* caption, const char* command) {
    QAction* action = menu->addAction(QString());
    set_translated_text(action, "MainWindow", caption);
    action->setObjectName(QString::fromLatin1(name));
    bind_command(action, command);
    connect(action, &QAction::triggered, this,
            [this, command] { call([&] { do_command(emu_, command); }); });
  };
  QMenu* file = menuBar()->addMenu(QString());
  set_translated_title(file, "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Αρχείο"));
  file->setObjectName(QStringLiteral("File1"));
  auto add_file = [this, file](const char* name, const char* caption, FileCommand command) {
    QAction* action = file->addAction(QString());
    set_translated_text(action, "MainWindow", caption);
    action->setObjectName(QString::fromLatin1(name));
    bind_command(action, core_command(command));
    connect(action, &QAction::triggered, this, [this, command] { file_command(command); });
  };
  add_file("New1", QT_TRANSLATE_NOOP("MainWindow", "Δημιουργία"), FileCommand::new_program);
  add_file("Open1", QT_TRANSLATE_NOOP("MainWindow", "Άνοιγμα"), FileCommand::open);
  add_file("Save1", QT_TRANSLATE_NOOP("MainWindow", "Αποθήκευση"), FileCommand::save);
  add_file("SaveAs1", QT_TRANSLATE_NOOP("MainWindow", "Αποθήκευση ως"), FileCommand::save_as);
  add_file("Reload1", QT_TRANSLATE_NOOP("MainWindow", "Επαναφόρτωση"), FileCommand::reload);
  add(file, "EditProgram1", QT_TRANSLATE_NOOP("MainWindow", "Επεξεργασία προγράμματος"),
      "edit-program");
  QAction* trace = file->addAction(QString());
  set_translated_text(trace, "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Εξαγωγή ίχνους"));
  trace->setObjectName(QStringLiteral("ExportTrace1"));
  bind_command(trace, "export-trace");
  connect(trace, &QAction::triggered, this, [this] {
    if (const std::optional<std::string> path = host_.choose_trace_file())
      call([&] { export_trace(emu_, *path); });
  });
  file->addSeparator()->setObjectName(QStringLiteral("N7"));
  add(file, "N1", QT_TRANSLATE_NOOP("MainWindow", "Έξοδος"), "exit");
  QMenu* view = menuBar()->addMenu(QString());
  set_translated_title(view, "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Εμφάνιση"));
  view->setObjectName(QStringLiteral("N2"));
  add(view, "N3", QT_TRANSLATE_NOOP("MainWindow", "Εμφάνιση Μνήμης"), "memory");
  add(view, "N4", QT_TRANSLATE_NOOP("MainWindow", "Καθαρισμός Μνήμης"), "clear-memory");
  add(view, "N5", QT_TRANSLATE_NOOP("MainWindow", "Καθαρισμός Καταχωρητών"), "clear-registers");
  add(view, "N6", QT_TRANSLATE_NOOP("MainWindow", "Επαναπροσδιορισμός Καταχωρητών"),
      "unlock-registers");
  presentation_ = new Presentation(*this, view);
}

void MainWindow::file_command(FileCommand command) {
  call([&] { do_command(emu_, core_command(command)); });
  if (safekeeping_) safekeeping_->file_command_done(command);
}

void MainWindow::field_edited(FieldId id, const QString& text) {
  // The flag fields' change handler runs inside set().
  call([&] { field_typed(emu_, id, text.toStdString()); });
}

void MainWindow::field_left(FieldId id) {
  if (!is_register_field(id)) return;
  call([&] { register_exit(emu_, id); });
}

bool MainWindow::editor_key(char32_t key) {
  mirror_editor();
  // Enter belongs to the core even when a handler stops with an error: it classifies the
  // line and opens the next one itself. Any other key the core may swallow.
  bool handled = key == U'\r';
  call([&] {
    if (key == U'\r') {
      editor_enter(emu_);
    } else {
      assemble_on_enter(emu_, key);
      handled = key == 0;
    }
  });
  return handled;
}

void MainWindow::mirror_editor() {
  if (showing_editor_) return;
  // Rows follow their lines through every edit the editor made by itself.
  editor_replace_lines(emu_, memo1_->lines(), memo1_->caret_line());
  shown_memo1_ = emu_.machine.form1.Memo1;
  show_refused_marks();
  refresh();
}

void MainWindow::show_refused_marks() {
  const TForm1& form = emu_.machine.form1;
  std::vector<int> refused;
  for (int r = 0; r < kTableRows; ++r)
    if (form.refused_lines[static_cast<std::size_t>(r)]) refused.push_back(r);
  const std::optional<int> running = running_line(emu_);
  memo1_->mark_lines(refused, running, view_->theme());
  QList<QTextEdit::ExtraSelection> address_band;
  if (running) {
    const QTextBlock block = memo2_->document()->findBlockByNumber(*running);
    if (block.isValid()) address_band << running_line_band(block, view_->theme());
  }
  memo2_->setExtraSelections(address_band);
  shown_refused_ = form.refused_lines;
  shown_running_ = running;
}

void MainWindow::paste_into_editor(const std::string& text) {
  mirror_editor();
  call([&] { editor_paste(emu_, text); });
}

void MainWindow::end_edit_in_progress() {
  for (FieldId id : kRegisterFields)
    if (QApplication::focusWidget() == field(id)) call([&] { register_exit(emu_, id); });
}

void MainWindow::run_command(std::string_view name) {
  end_edit_in_progress();
  call([&] { do_command(emu_, name); });
}

void MainWindow::refresh_field(FieldId id) {
  const EditField& model = emu_.machine.form1.field(id);
  EditField& shown = shown_[static_cast<std::size_t>(id)];
  const bool restyle = first_refresh_ || restyle_fields_;
  FieldEdit* edit = field(id);
  // Before the first lay-out a font would be set up for a scale never shown.
  if (show_field(*edit, model, restyle ? nullptr : &shown, view_->theme()) && laid_out_for_)
    edit->setFont(field_font(id, model.bold));
  // A flag the instruction changed gets a mark that shows from the back of a room.
  view_->show_mark(id, model.font == Colour::red && is_flag_box(id));
  shown = model;
}

void MainWindow::refresh() {
  TForm1& form = emu_.machine.form1;
  for (std::size_t i = 0; i < kFieldCount; ++i) refresh_field(static_cast<FieldId>(i));

  const bool refused_changed =
      form.refused_lines != shown_refused_ || running_line(emu_) != shown_running_;
  if (first_refresh_ || !(form.Memo1 == shown_memo1_) || refused_changed) {
    showing_editor_ = true;
    memo1_->show_lines(form.Memo1.lines, form.Memo1.caret_line);
    memo1_->setReadOnly(form.Memo1.read_only);
    show_refused_marks();
    showing_editor_ = false;
    shown_memo1_ = form.Memo1;
  }
  if (first_refresh_ || !(form.Memo2 == shown_memo2_)) {
    const QString text = join_lines(form.Memo2.lines);
    if (memo2_->toPlainText() != text) memo2_->setPlainText(text);
    memo2_->verticalScrollBar()->setValue(memo1_->verticalScrollBar()->value());
    shown_memo2_ = form.Memo2;
    show_refused_marks();  // the address column's band is lost with its text
  }

  for (std::size_t i = 0; i < kPictureCount; ++i)
    view_->show_picture(static_cast<PictureId>(i), form.pictures[i].highlighted);

  const QString seconds = QString::fromStdString(form.Label1);
  if (label1_->text() != seconds) label1_->setText(seconds);
  if (track_bar_->value() != form.TrackBar1.position) {
    const QSignalBlocker blocker(track_bar_);
    track_bar_->setValue(form.TrackBar1.position);
  }

  sync_timers();
  if (run_controls_ != nullptr) run_controls_->update();
  if (explanations_ != nullptr) explanations_->refresh();
  if (predict_ != nullptr) predict_->refresh();
  first_refresh_ = false;
  restyle_fields_ = false;
  if (safekeeping_) safekeeping_->refreshed();
  const QString title = QString::fromStdString(window_title(emu_));
  if (windowTitle() != title) setWindowTitle(title);

  if (form.memo1_focus_request) {
    form.memo1_focus_request = false;
    // After the menu has closed and put the focus back where it was.
    QTimer::singleShot(0, memo1_, [this] {
      activateWindow();
      memo1_->setFocus(Qt::OtherFocusReason);
    });
  }
  if (form.focus_request) {
    const FieldId id = *form.focus_request;
    form.focus_request.reset();
    // The alert that refused the value has just closed: come back to the front.
    activateWindow();
    field(id)->setFocus(Qt::OtherFocusReason);
    field(id)->selectAll();
  }
}

void MainWindow::sync_timers() {
  sync_timer(timer1_, emu_.machine.form1.Timer1, timer1_restarts_);
  sync_timer(timer2_, emu_.machine.form1.Timer2, timer2_restarts_);
}

}  // namespace emu::gui
