#pragma once
// The main window "Emulator 8088": binds every widget to its counterpart in the core,
// turns clicks, keys and timer ticks into calls of the core's handlers, and after
// each call shows what changed.

#include <QFont>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <optional>
#include <utility>

#include "emulator/emulator.h"
#include "engine/sequencer.h"
#include "scene/themes.h"

class QLabel;
class QPlainTextEdit;
class QSlider;

namespace emu::gui {

class ClickablePicture;
class DatapathView;
class ExercisePanel;
class Explanations;
class FieldEdit;
class PredictPanel;
class Presentation;
class ProgramEditor;
class ProgramView;
class QtHost;
class RunControls;
class SceneArea;
class Safekeeping;
class Workspace;
enum class FileCommand;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(Emulator& emu, QtHost& host);
  ~MainWindow() override;

  // Copies what changed in the core onto the widgets and brings the timers in step.
  void refresh();

  // New, Open, Save, Save as or Reload from the File menu, as the core command (New and
  // Open ask about unsaved edits there); the safekeeping notes the file after it.
  void file_command(FileCommand command);
  void set_safekeeping(Safekeeping* safekeeping) { safekeeping_ = safekeeping; }

  // What a tick of each timer does; the real timers call these.
  void timer1_tick();
  void timer2_tick();

  FieldEdit* field(FieldId id) const { return fields_[static_cast<std::size_t>(id)]; }
  ProgramEditor* memo1() const { return memo1_; }
  QPlainTextEdit* memo2() const { return memo2_; }
  ClickablePicture* step_picture() const { return step_; }
  ClickablePicture* run_picture() const { return run_; }
  ClickablePicture* memory_picture() const { return memory_; }
  QSlider* track_bar() const { return track_bar_; }
  QLabel* label1() const { return label1_; }
  DatapathView* datapath() const { return view_; }
  SceneArea* scene_area() const { return area_; }
  Workspace* workspace() const { return workspace_; }
  ProgramView* program_view() const { return program_; }
  Presentation* presentation() const { return presentation_; }

  // The look of the window (window_layout.cpp).
  void set_theme(const scene::Theme& theme);
  // Moves the speed control as the user would.
  void set_speed(int position);
  QTimer& timer1() { return timer1_; }
  QTimer& timer2() { return timer2_; }
  Explanations* explanations() const { return explanations_; }
  ExercisePanel* exercise_panel() const { return exercise_; }
  PredictPanel* predict_panel() const { return predict_; }

  // Calls a core handler and shows what it changed.
  template <class Handler>
  void call(Handler&& handler) {
    run_handler(emu_, std::forward<Handler>(handler));
    refresh();
  }

  // A run-control command of the user's (a click, a key, a menu entry): any edit in
  // progress in a register field ends first.
  // `name` is the command table's.
  void run_command(std::string_view name);
  // Leaving a register field whose edit is in progress runs its exit handler.
  void end_edit_in_progress();
  RunControls* run_controls() const { return run_controls_; }

 private:
  // Places every widget over the figure at its current scale (window_layout.cpp).
  void lay_out();
  void draw_buttons();
  int scaled_pixels(int scene_pixels) const;
  QFont field_font(FieldId id, bool bold) const;
  void showEvent(QShowEvent* event) override;

  void build_fields();
  void build_editor();
  void build_controls();
  void build_menus();
  void field_edited(FieldId id, const QString& text);
  void field_left(FieldId id);
  bool editor_key(char32_t key);
  void mirror_editor();
  void show_refused_marks();
  void paste_into_editor(const std::string& text);
  void refresh_field(FieldId id);
  void sync_timers();

  Emulator& emu_;
  QtHost& host_;
  DatapathView* view_ = nullptr;
  SceneArea* area_ = nullptr;
  Workspace* workspace_ = nullptr;
  ProgramView* program_ = nullptr;
  Presentation* presentation_ = nullptr;
  std::array<FieldEdit*, kFieldCount> fields_{};
  ProgramEditor* memo1_ = nullptr;
  QPlainTextEdit* memo2_ = nullptr;
  ClickablePicture* step_ = nullptr;
  ClickablePicture* run_ = nullptr;
  ClickablePicture* memory_ = nullptr;
  QSlider* track_bar_ = nullptr;
  QLabel* label1_ = nullptr;
  RunControls* run_controls_ = nullptr;
  Safekeeping* safekeeping_ = nullptr;
  Explanations* explanations_ = nullptr;
  ExercisePanel* exercise_ = nullptr;
  PredictPanel* predict_ = nullptr;
  QTimer timer1_;
  QTimer timer2_;
  unsigned timer1_restarts_ = 0;
  unsigned timer2_restarts_ = 0;

  // What the widgets show, so a refresh touches only what changed.
  std::array<EditField, kFieldCount> shown_{};
  Memo shown_memo1_;
  Memo shown_memo2_;
  std::array<bool, kTableRows> shown_refused_{};
  std::optional<int> shown_running_;
  bool first_refresh_ = true;
  // The figure's scale and place the widgets were last laid out for; no scale yet
  // before the window first shows.
  std::optional<std::pair<qreal, QPointF>> laid_out_for_;
  bool restyle_fields_ = false;
  bool showing_editor_ = false;
};

}  // namespace emu::gui
