#pragma once
// Where every field and picture of the main window sits, in window coordinates.

#include <QRect>
#include <array>
#include <span>

#include "machine/fields.h"
#include "machine/pictures.h"

namespace emu::gui {

inline constexpr QSize kClientSize{897, 673};
inline constexpr int kFieldHeight = 22;
inline constexpr int kFlagBoxWidth = 20;

struct FieldPlace {
  FieldId id;
  int x;
  int y;
  int width;
};

// Every field of the main window, the fifteen flag boxes included.
std::span<const FieldPlace> field_places();

QRect field_rect(const FieldPlace& place);

// What a picture looks like; each shape has its own drawing.
enum class Shape {
  unit,
  alu,
  alu_plus,
  alu_minus,
  flag_register,
  internal_bus,
  external_bus,
  arrow
};

struct PicturePlace {
  PictureId id;
  QRect rect;
  Shape shape;
  const char* label = nullptr;  // the unit's name
  // Arrows: a polyline in window coordinates, the head at its last point; a second
  // head on `branch` when the path forks.
  std::array<QPoint, 3> path{};
  int path_points = 0;
  std::array<QPoint, 2> branch{};
  bool has_branch = false;
};

// Every picture, in drawing order (buses under units, arrows on top).
std::span<const PicturePlace> picture_places();
const PicturePlace& picture_place(PictureId id);

// The pictures that are not animated.
inline constexpr QRect kEditorFrameRect{8, 32, 186, 201};
inline constexpr QRect kSpeedPanelRect{688, 8, 200, 60};
inline constexpr QRect kMemoryButtonRect{688, 72, 200, 38};
inline constexpr QRect kStepButtonRect{40, 240, 68, 52};
inline constexpr QRect kRunButtonRect{120, 240, 68, 52};
inline constexpr QRect kMemo1Rect{56, 40, 129, 185};
inline constexpr QRect kMemo2Rect{16, 40, 38, 185};
inline constexpr QRect kTrackBarRect{712, 12, 150, 30};
inline constexpr QRect kLabel1Rect{812, 44, 36, 20};

// The bit labels under the flag register's boxes, bit 11 first.
struct FlagLabel {
  int bit;
  const char* text;
};
inline constexpr std::array kFlagLabels = {
    FlagLabel{11, "OF"}, FlagLabel{10, "DF"}, FlagLabel{9, "IF"},
    FlagLabel{8, "TF"},  FlagLabel{7, "SF"},  FlagLabel{6, "ZF"},
    FlagLabel{4, "AF"},  FlagLabel{2, "PF"},  FlagLabel{0, "CF"}};
constexpr int flag_box_x(int bit) { return 264 + 24 * (14 - bit); }
inline constexpr int kFlagBoxY = 544;

}  // namespace emu::gui
