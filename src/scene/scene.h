#pragma once
// The datapath figure of the main window as plain data: every unit, bus, arrow, field,
// panel and caption with its place and its texts. Each front end draws this one
// description at whatever size it shows it; nothing here knows a toolkit.

#include <array>
#include <span>
#include <string_view>

#include "machine/fields.h"
#include "machine/pictures.h"
#include "scene/geometry.h"

namespace emu::scene {

// The whole figure; front ends scale it to their window, keeping its proportions.
inline constexpr Rect kBounds{0, 0, 897, 673};

enum class Align { centre, left };

// A text in the sans-serif face; `pixels` is its height in scene units.
struct Label {
  std::string_view text;  // UTF-8
  Rect rect;
  int pixels = 0;
  bool bold = true;
  Align align = Align::centre;
};

// What a picture looks like; each shape has its own drawing.
enum class Shape {
  unit,
  alu,
  alu_plus,
  alu_minus,
  alu_operation,  // a mark beside + and −: its symbol is its label
  flag_register,
  internal_bus,
  external_bus,
  arrow
};

// One leg of an arrow: a polyline with its head at the last point.
struct Leg {
  std::array<Point, 3> points{};
  int count = 0;
  constexpr Point tail() const { return points[0]; }
  constexpr Point tip() const { return points[static_cast<std::size_t>(count - 1)]; }
};

// An animated picture: the element a highlight lights. Registers share their arrows in
// pairs, so a shared arrow has a leg to each register of its pair; a path that forks has
// a leg to each end. A bus is one or more bars (the internal data bus reaches the left
// column of registers through spurs). The ALU is a polygon.
struct Picture {
  PictureId id{};
  Shape shape = Shape::unit;
  Rect rect;  // everything the picture draws lies inside
  std::array<Label, 2> labels{};
  int label_count = 0;
  std::array<Leg, 2> legs{};
  int leg_count = 0;
  std::array<Rect, 5> bars{};
  int bar_count = 0;
  std::array<Point, 7> outline{};
  int outline_count = 0;
  // Drawn only while lit; unlit, nothing of it shows.
  bool only_lit = false;

  constexpr std::span<const Label> label_list() const {
    return {labels.data(), static_cast<std::size_t>(label_count)};
  }
  constexpr std::span<const Leg> leg_list() const {
    return {legs.data(), static_cast<std::size_t>(leg_count)};
  }
  constexpr std::span<const Rect> bar_list() const {
    return {bars.data(), static_cast<std::size_t>(bar_count)};
  }
  constexpr std::span<const Point> outline_points() const {
    return {outline.data(), static_cast<std::size_t>(outline_count)};
  }
};

// Every picture once, in drawing order: buses under units, arrows on top.
std::span<const Picture> pictures();
const Picture& picture(PictureId id);

// An edit field: hex text in the monospaced face, centred, `pixels` high.
struct Field {
  FieldId id{};
  Rect rect;
  int pixels = 0;
};

// Every field, the fifteen flag boxes included.
std::span<const Field> fields();
const Field& field(FieldId id);

// What lies under the figure and never changes: panels (a white rounded card) and
// frames (a plain outline around an editor), and the captions.
enum class PanelKind { panel, frame };
struct Panel {
  Rect rect;
  PanelKind kind = PanelKind::panel;
  // Around the program editor in the figure's corner: left out by a front end that shows
  // the program beside the figure.
  bool editor = false;
};
std::span<const Panel> panels();
std::span<const Label> captions();

// The controls a front end lays over the figure.
enum class Control {
  memo1,          // the program editor
  memo2,          // its address column
  step_button,    // the single-step picture
  run_button,     // the run picture
  memory_button,  // "εμφάνιση μνήμης"
  track_bar,      // the speed control
  label1,         // the step duration in seconds
  // The run control's buttons, in the free corner under the memory button (the strip
  // under the step and run pictures carries the arrow to MAR).
  instruction_step_button,
  stop_button,
  back_button,
  back_instruction_button
};
inline constexpr int kControlCount = 11;
Rect control(Control id);

// Fonts of the controls, in scene units: the editor and its address column (bold).
inline constexpr int kEditorPixels = 12;
inline constexpr int kLabel1Pixels = 14;
inline constexpr int kButtonPixels = 13;
// Line width of the editors' frames, which are drawn with the figure.
inline constexpr int kFrameWidth = 2;

}  // namespace emu::scene
