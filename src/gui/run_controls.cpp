/*
 * Builds the Execution menu and the datapath buttons that share its actions, and keeps them and
 * the pictures, pause sign, status line and breakpoint dots in step with the core. Each action is
 * bound to a core command; buttons mirror their action's enabled state and trigger it. update() is
 * the one place that reads the core's state back after a command, and lay_out() places the buttons
 * for the datapath's scale. A zero-interval timer carries fast runs in slices, and an event filter
 * on the menu bar and the address column turns Esc into Stop and clicks into breakpoints.
 */
#include "gui/run_controls.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QTextBlock>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "assembler/line_assembler.h"
#include "emulator/command_table.h"
#include "emulator/emulator.h"
#include "emulator/run_control.h"
#include "emulator/step_back.h"
#include "gui/accessible_names.h"
#include "gui/clickable_picture.h"
#include "gui/command_binding.h"
#include "gui/datapath_view.h"
#include "gui/look.h"
#include "gui/main_window.h"
#include "gui/program_editor.h"
#include "gui/translated.h"
#include "scene/scene.h"

namespace emu::gui {

namespace {

// The smallest dot, in pixels; dots grow with the address font.
constexpr int kDotSize = 6;

}  // namespace

// Red dots before the addresses of the lines that hold a breakpoint, in the frame's
// margin to the left of the address column.
class BreakpointMarks : public QWidget {
 public:
  // Watches the column itself so that any move or resize puts the dots back beside it; mouse
  // clicks pass through the dots.
  BreakpointMarks(QPlainTextEdit& column, const Emulator& emu, QWidget* parent)
      : QWidget(parent), column_(column), emu_(emu) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    column_.installEventFilter(this);
    follow_column();
  }

  // In the margin left of the address column, wherever the column lies now.
  void follow_column() {
    const QRect c = column_.geometry();
    const int size = dot_size();
    // The strip ends exactly at the column's left edge: with the column at x 20 and dots 8 wide,
    // it spans x 10 to 20.
    setGeometry(c.left() - size - 2, c.top(), size + 2, c.height());
  }

  // At least as tall as the address text beside it.
  int dot_size() const { return std::max(kDotSize, column_.fontMetrics().ascent()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look::kRed.darker(120));
    // The address column's line N is program line N. cursorRect already reflects scrolling, and
    // the centre of each line is mapped into the shared parent and then made local to this strip.
    QTextBlock block = column_.document()->begin();
    for (int line = 0; block.isValid(); block = block.next(), ++line) {
      if (!has_breakpoint(emu_, line)) continue;
      const QRect r = column_.cursorRect(QTextCursor(block));
      const int y = column_.viewport()->mapTo(parentWidget(), r.center()).y() - geometry().top();
      const int size = dot_size();
      painter.drawEllipse(QPointF(width() / 2.0, y), size / 2.0, size / 2.0);
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) follow_column();
    return QWidget::eventFilter(watched, event);
  }

 private:
  QPlainTextEdit& column_;
  const Emulator& emu_;
};

// The run picture's look while a run (continuous or fast) is on: a pause sign over it. Clicks
// pass through to the picture.
class PauseLook : public QWidget {
 public:
  // A child of the picture, hidden until update() shows it while a run is on.
  explicit PauseLook(QWidget* picture) : QWidget(picture) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(3, 3, -3, -3);
    painter.setPen(QPen(look::kText, 2));
    painter.setBrush(look::kLit);
    painter.drawRoundedRect(frame, 6, 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look::kText);
    // Each bar is an eighth of the frame's width and half its height, and the two bars stand one
    // bar's width either side of the centre. For a frame 80 wide, the bars span from centre-20 to
    // centre-10 and from centre+10 to centre+20.
    const qreal bar = frame.width() / 8;
    const qreal h = frame.height() * 0.5;
    const QPointF c = frame.center();
    painter.drawRect(QRectF(c.x() - 2 * bar, c.y() - h / 2, bar, h));
    painter.drawRect(QRectF(c.x() + bar, c.y() - h / 2, bar, h));
  }
};

RunControls::RunControls(MainWindow& window, Emulator& emu)
    : QObject(&window), window_(window), emu_(emu) {
  menu_ = window.menuBar()->addMenu(QString());
  set_translated_title(menu_, "RunControls", QT_TRANSLATE_NOOP("RunControls", "Εκτέλεση"));
  menu_->setObjectName(QStringLiteral("Execution1"));
  add_action("MicroStep1", QT_TRANSLATE_NOOP("RunControls", "Βηματική Εκτέλεση"), "step");
  QAction* instruction = add_action(
      "InstructionStep1", QT_TRANSLATE_NOOP("RunControls", "Εκτέλεση εντολής"), "step-instruction");
  add_action("Run1", QT_TRANSLATE_NOOP("RunControls", "Συνεχής Εκτέλεση"), "run");
  add_action("FastRun1", QT_TRANSLATE_NOOP("RunControls", "Γρήγορη εκτέλεση"), "run-fast");
  add_action("RunToCaret1", QT_TRANSLATE_NOOP("RunControls", "Εκτέλεση έως τον δρομέα"), "run-to");
  stop_action_ = add_action("Stop1", QT_TRANSLATE_NOOP("RunControls", "Διακοπή"), "stop");
  menu_->addSeparator();
  // The line is the caret's, which only the window knows.
  QAction* breakpoint =
      add_action("Breakpoint1", QT_TRANSLATE_NOOP("RunControls", "Σημείο διακοπής"), "break");
  connect(breakpoint, &QAction::triggered, this, [this] {
    // The breakpoint goes on the line holding the editor's caret, and update() repaints the dots.
    toggle_breakpoint(emu_, window_.memo1()->caret_line());
    update();
  });
  menu_->addSeparator();
  add_action("ResetData1", QT_TRANSLATE_NOOP("RunControls", "Επαναφορά δεδομένων"), "reset-data");
  menu_->addSeparator();
  back_action_ = add_action("Back1", QT_TRANSLATE_NOOP("RunControls", "Πίσω ένα βήμα"), "back");
  back_instruction_action_ = add_action(
      "BackInstruction1", QT_TRANSLATE_NOOP("RunControls", "Πίσω μία εντολή"), "back-instruction");

  instruction_step_ =
      add_button("InstructionStepButton", QT_TRANSLATE_NOOP("RunControls", "Εντολή"), instruction);
  stop_ = add_button("StopButton", QT_TRANSLATE_NOOP("RunControls", "Διακοπή"), stop_action_);
  back_ = add_button("BackButton", QT_TRANSLATE_NOOP("RunControls", "◀ Βήμα"), back_action_);
  back_instruction_ =
      add_button("BackInstructionButton", QT_TRANSLATE_NOOP("RunControls", "◀ Εντολή"),
                 back_instruction_action_);

  // The parent is the column's parent, so the dots can lie outside the column's rectangle, in the
  // margin to its left.
  marks_ = new BreakpointMarks(*window.memo2(), emu_, window.memo2()->parentWidget());
  // Clicks on the addresses toggle breakpoints, and the menu bar is watched for Esc; both are
  // handled in eventFilter.
  window.memo2()->viewport()->installEventFilter(this);
  window.menuBar()->installEventFilter(this);
  window.memo2()->viewport()->setCursor(Qt::PointingHandCursor);
  // The dots' heights come from cursorRect, so any scroll of the column repaints them.
  connect(window.memo2()->verticalScrollBar(), &QScrollBar::valueChanged, marks_,
          qOverload<>(&QWidget::update));
  pause_ = new PauseLook(window.run_picture());
  pause_->setObjectName(QStringLiteral("pause_look"));

  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("StatusLine"));
  status_->setFont(look::sans(13));
  window.statusBar()->addWidget(status_, 1);
  window.statusBar()->setSizeGripEnabled(false);

  // With an interval of 0 the timer fires whenever the event loop is idle, so slices alternate
  // with repaints and input.
  fast_timer_.setInterval(0);
  connect(&fast_timer_, &QTimer::timeout, this, &RunControls::fast_slice);
}

// Every command name passed here must be in the command table, because find_command's result is
// dereferenced. Stop goes to escape(); a command with a run function goes through
// window_.run_command; any other gets no triggered handler here.
QAction* RunControls::add_action(const char* name, const char* caption, const char* command_name) {
  QAction* action = menu_->addAction(QString());
  set_translated_text(action, "RunControls", caption);
  action->setObjectName(QString::fromLatin1(name));
  bind_command(action, command_name);
  const std::string_view command = command_name;
  // Stop ends a run, in which no edit is in progress; the others end an edit first.
  if (command == "stop")
    connect(action, &QAction::triggered, this, &RunControls::escape);
  else if (find_command(command)->run != nullptr)
    connect(action, &QAction::triggered, this, [this, command] { window_.run_command(command); });
  return action;
}

QToolButton* RunControls::add_button(const char* name, const char* text, QAction* action) {
  // The button is a child of the datapath view, so lay_out can place it in that view's
  // coordinates. It never takes the focus.
  auto* button = new QToolButton(window_.datapath());
  button->setObjectName(QString::fromLatin1(name));
  button->setFocusPolicy(Qt::NoFocus);  // an edit in progress keeps the focus
  set_translated_text(button, "RunControls", text);
  // The tooltip, which shows the action's text and its shortcut, is rebuilt on each language
  // change.
  follow_language(button, [button, action] {
    button->setToolTip(action->iconText() + QStringLiteral(" (") +
                       action->shortcut().toString(QKeySequence::NativeText) + QStringLiteral(")"));
  });
  connect(button, &QToolButton::clicked, action, &QAction::trigger);
  button->setEnabled(action->isEnabled());
  connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
  return button;
}

void RunControls::lay_out() {
  using scene::Control;
  const DatapathView& view = *window_.datapath();
  // The button text follows the figure's scale, rounded and never below 1 pixel: a scale of 1.5
  // gives 1.5 times kButtonPixels.
  const QFont font =
      look::sans(std::max(1, int(std::lround(scene::kButtonPixels * view.scale()))), true);
  const std::pair<QToolButton*, Control> places[] = {
      {instruction_step_, Control::instruction_step_button},
      {stop_, Control::stop_button},
      {back_, Control::back_button},
      {back_instruction_, Control::back_instruction_button}};
  for (const auto& [button, control] : places) {
    button->setGeometry(view.map(scene::control(control)));
    button->setFont(font);
  }
  marks_->follow_column();
  pause_->setGeometry(window_.run_picture()->rect());
}

void RunControls::escape() {
  // Stop reaches the core through the same window_.call as the fast slices do.
  window_.call([this] { do_command(emu_, "stop"); });
}

void RunControls::fast_slice() {
  bool on = false;
  // One slice runs at most kFastRunSlice. When continue_fast_run reports that the run is over, the
  // timer stops and update() refreshes the window once.
  window_.call([&] { on = continue_fast_run(emu_, kFastRunSlice); });
  if (!on) {
    fast_timer_.stop();
    update();
  }
}

bool RunControls::eventFilter(QObject* watched, QEvent* event) {
  // A menu closed with Esc leaves the menu bar holding the keyboard, and it would take the
  // next Esc for itself: during a run that Esc is Stop.
  // (Compared by type: the window is gone from under its filters while it is destroyed.)
  if (qobject_cast<QMenuBar*>(watched) != nullptr) {
    const bool esc =
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    // With Stop disabled, Esc is left to the menu bar.
    if (!esc || !command_enabled(emu_, "stop")) return false;
    // Both the shortcut override and the key press are taken from the menu bar, but only the key
    // press stops the run, so one Esc stops the run once.
    if (event->type() == QEvent::KeyPress) escape();
    event->accept();
    return true;
  }
  // Only the address viewport reaches this point. A press while breakpoints may be set toggles the
  // clicked line and is consumed, so the read-only column never moves its own caret; when
  // breakpoints are disabled, the press goes on as usual.
  if (event->type() == QEvent::MouseButtonPress && command_enabled(emu_, "break")) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QTextCursor cursor = window_.memo2()->cursorForPosition(mouse->position().toPoint());
    toggle_breakpoint(emu_, cursor.blockNumber());
    update();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void RunControls::update() {
  const bool running = a_run_is_on(emu_);
  // Every bound action as the core's command table says (the buttons follow their
  // actions); each picture as its command.
  show_enabled_commands(window_, emu_);
  window_.step_picture()->setEnabled(command_enabled(emu_, "step"));
  window_.run_picture()->setEnabled(command_enabled(emu_, "run"));
  window_.memory_picture()->setEnabled(command_enabled(emu_, "memory"));
  window_.track_bar()->setEnabled(command_enabled(emu_, "speed"));
  pause_->setVisible(running);
  // A fast run a command started goes on in slices, the window repainted between them.
  if (fast_run_on(emu_) && !fast_timer_.isActive()) fast_timer_.start();
  const QString status = QString::fromStdString(emu_.machine.form1.status_line);
  // The status line is announced only when its text changes, so an unchanged status is not
  // announced again.
  if (status_->text() != status) {
    status_->setText(status);
    announce(status_);
  }
  // Breakpoints may have changed with the command, so the dots are repainted.
  marks_->update();
}

}  // namespace emu::gui
