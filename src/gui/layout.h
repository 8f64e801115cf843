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

// One leg of an arrow: a polyline in window coordinates with its head at the last point.
struct ArrowLeg {
  std::array<QPoint, 3> points{};
  int count = 0;
  QPoint tail() const { return points[0]; }
  QPoint tip() const { return points[static_cast<std::size_t>(count - 1)]; }
};

struct PicturePlace {
  PictureId id;
  QRect rect;
  Shape shape;
  const char* label = nullptr;  // the unit's name
  // Arrows: each leg has its own head. Registers share their arrows in pairs, so a
  // shared arrow has one leg to each register of its pair; a path that forks has two.
  std::array<ArrowLeg, 2> legs{};
  int leg_count = 0;
  // Buses: the bars that make up the bus (the internal data bus reaches the registers
  // beyond the first column through spurs).
  std::array<QRect, 5> bars{};
  int bar_count = 0;
};

// The ALU's outline: a V-notched trapezoid whose top edge stays clear of DX and whose
// bottom edge stays clear of SI.
inline constexpr std::array<QPoint, 7> kAluOutline = {
    QPoint{458, 142}, QPoint{531, 142}, QPoint{549, 156}, QPoint{567, 142},
    QPoint{643, 142}, QPoint{606, 213}, QPoint{494, 213}};

// Every picture, in drawing order (buses under units, arrows on top).
std::span<const PicturePlace> picture_places();
const PicturePlace& picture_place(PictureId id);

// The pictures that are not animated.
inline constexpr QRect kEditorFrameRect{8, 32, 186, 201};
inline constexpr QRect kSpeedPanelRect{688, 8, 200, 60};
inline constexpr QRect kMemoryButtonRect{688, 72, 200, 38};
inline constexpr QRect kStepButtonRect{40, 240, 68, 52};
inline constexpr QRect kRunButtonRect{120, 240, 68, 52};
// The editors' frames are drawn with the background, so they stay whole at any pixel
// ratio; the editors lie inside them.
inline constexpr QRect kMemo1Frame{54, 38, 133, 189};
inline constexpr QRect kMemo2Frame{13, 38, 39, 189};
inline constexpr int kMemoFrameWidth = 2;
inline constexpr QRect kMemo1Rect = kMemo1Frame.adjusted(2, 2, -2, -2);
inline constexpr QRect kMemo2Rect = kMemo2Frame.adjusted(2, 2, -2, -2);
inline constexpr QRect kTrackBarRect{712, 12, 150, 30};
// "διάρκεια βήματος: 0.201 sec" in a row under the track bar.
inline constexpr QRect kSpeedCaptionRect{692, 44, 116, 20};
inline constexpr QRect kLabel1Rect{808, 44, 46, 20};
inline constexpr QRect kSecondsRect{856, 44, 28, 20};
inline constexpr int kSpeedCaptionFont = 11;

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
