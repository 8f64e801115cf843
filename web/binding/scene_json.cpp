/*
 * Turns the datapath scene into one JSON object for the page to draw. It holds the figure's size,
 * its pictures with their labels, legs, bars and outlines, the fields, panels and captions, each
 * control's rectangle, the font sizes and every theme's colours. The writing goes through Json, a
 * small writer that holds the text and one flag saying whether the next value is the first in its
 * container. open, key and close set that flag, so the calls must follow JSON's own order: open a
 * container, then key and value pairs or bare values, then close it.
 */
#include "scene_json.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "cli/json_text.h"
#include "scene/scene.h"
#include "scene/themes.h"

namespace emu::web {

using cli::json_quoted;

namespace {

using namespace scene;

// In the order of Control.
constexpr std::array<std::string_view, kControlCount> kControlNames = {"memo1",
                                                                       "memo2",
                                                                       "step_button",
                                                                       "run_button",
                                                                       "memory_button",
                                                                       "track_bar",
                                                                       "label1",
                                                                       "instruction_step_button",
                                                                       "stop_button",
                                                                       "back_button",
                                                                       "back_instruction_button"};

// Any shape not listed falls back to "unit", so the page always gets a name it can draw.
constexpr std::string_view shape_name(Shape shape) {
  switch (shape) {
    case Shape::unit:
      return "unit";
    case Shape::alu:
      return "alu";
    case Shape::alu_plus:
      return "alu_plus";
    case Shape::alu_minus:
      return "alu_minus";
    case Shape::alu_operation:
      return "alu_operation";
    case Shape::flag_register:
      return "flag_register";
    case Shape::internal_bus:
      return "internal_bus";
    case Shape::external_bus:
      return "external_bus";
    case Shape::arrow:
      return "arrow";
  }
  return "unit";
}

// A JSON text writer that puts the commas itself.
class Json {
 public:
  // A container is itself a value, so it may need a comma before it. Its first member must not get
  // one.
  Json& open(char bracket) {
    separate();
    out_ += bracket;
    first_ = true;
    return *this;
  }
  Json& close(char bracket) {
    out_ += bracket;
    // After a closed container, a sibling that follows needs a comma.
    first_ = false;
    return *this;
  }
  // The name goes out like any value, comma included. Setting first_ afterwards keeps a comma from
  // landing between the colon and its value. open('{'), key("a"), number(1), key("b") writes
  // {"a":1,"b":
  Json& key(std::string_view name) {
    string(name);
    out_ += ':';
    first_ = true;
    return *this;
  }
  Json& string(std::string_view text) {
    separate();
    out_ += json_quoted(text);
    return *this;
  }
  Json& number(double value) {
    separate();
    char text[32];
    // %g keeps six significant digits at most: 12.5 gives "12.5" and 1234567 gives "1.23457e+06".
    std::snprintf(text, sizeof text, "%g", value);
    out_ += text;
    return *this;
  }
  Json& boolean(bool value) {
    separate();
    out_ += value ? "true" : "false";
    return *this;
  }
  Json& point(Point p) { return open('[').number(p.x).number(p.y).close(']'); }
  Json& rect(const Rect& r) {
    return open('[').number(r.x).number(r.y).number(r.width).number(r.height).close(']');
  }
  Json& colour(Colour c) {
    char text[8];
    // Two lower-case hex digits per channel: red 255, green 0, blue 16 gives "#ff0010". Eight
    // chars hold the '#', six digits and the terminator.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return string(text);
  }
  // Moves the text out instead of copying it, so call it once, after the outermost close.
  std::string take() { return std::move(out_); }

 private:
  void separate() {
    if (!first_) out_ += ',';
    first_ = false;
  }
  std::string out_;
  bool first_ = true;
};

// Any alignment other than left is written as "centre".
void label(Json& json, const Label& l) {
  json.open('{').key("text").string(l.text).key("rect").rect(l.rect);
  json.key("pixels").number(l.pixels).key("bold").boolean(l.bold);
  json.key("align").string(l.align == Align::left ? "left" : "centre").close('}');
}

void picture(Json& json, const Picture& p) {
  json.open('{').key("name").string(picture_name(p.id)).key("shape").string(shape_name(p.shape));
  json.key("rect").rect(p.rect);
  json.key("labels").open('[');
  for (const Label& l : p.label_list()) label(json, l);
  json.close(']').key("legs").open('[');
  for (const Leg& leg : p.leg_list()) {
    json.open('[');
    // Only the first `count` entries of a leg's points are written.
    for (int i = 0; i < leg.count; ++i) json.point(leg.points[static_cast<std::size_t>(i)]);
    json.close(']');
  }
  json.close(']').key("bars").open('[');
  for (const Rect& bar : p.bar_list()) json.rect(bar);
  json.close(']').key("outline").open('[');
  for (Point corner : p.outline_points()) json.point(corner);
  json.close(']').key("only_lit").boolean(p.only_lit).close('}');
}

// The colour keys are written in this fixed order, followed by the two outline widths.
void theme(Json& json, const Theme& t) {
  const std::pair<std::string_view, Colour> colours[] = {{"background", t.background},
                                                         {"unit_fill", t.unit_fill},
                                                         {"unit_outline", t.unit_outline},
                                                         {"bus", t.bus},
                                                         {"bus_outline", t.bus_outline},
                                                         {"arrow", t.arrow},
                                                         {"lit", t.lit},
                                                         {"lit_outline", t.lit_outline},
                                                         {"lit_hatch", t.lit_hatch},
                                                         {"lit_text", t.lit_text},
                                                         {"text", t.text},
                                                         {"panel", t.panel},
                                                         {"panel_outline", t.panel_outline},
                                                         {"field", t.field},
                                                         {"field_read_only", t.field_read_only},
                                                         {"field_text", t.field_text},
                                                         {"red", t.red},
                                                         {"red_text", t.red_text}};
  json.open('{').key("name").string(t.name);
  for (const auto& [name, colour] : colours) json.key(name).colour(colour);
  json.key("outline_width").number(t.outline_width);
  json.key("lit_outline_width").number(t.lit_outline_width).close('}');
}

}  // namespace

std::string scene_json() {
  Json json;
  // The figure's size leads as a [width, height] pair.
  json.open('{').key("size").open('[').number(kBounds.width).number(kBounds.height).close(']');
  json.key("pictures").open('[');
  for (const Picture& p : pictures()) picture(json, p);
  json.close(']').key("fields").open('[');
  for (const Field& f : fields()) {
    json.open('{').key("name").string(field_name(f.id)).key("rect").rect(f.rect);
    // Both flags are worked out from the field's id here, not stored in the scene.
    json.key("pixels").number(f.pixels).key("flag").boolean(is_flag_box(f.id));
    json.key("register").boolean(is_register_field(f.id)).close('}');
  }
  json.close(']').key("panels").open('[');
  for (const Panel& p : panels())
    json.open('{')
        .key("rect")
        .rect(p.rect)
        .key("kind")
        .string(p.kind == PanelKind::frame ? "frame" : "panel")
        .key("editor")
        .boolean(p.editor)
        .close('}');
  json.close(']').key("captions").open('[');
  for (const Label& l : captions()) label(json, l);
  json.close(']').key("controls").open('{');
  // kControlNames follows Control's order, so the index cast back to Control lines up a name with
  // its rectangle. The two must change together.
  for (std::size_t i = 0; i < kControlNames.size(); ++i)
    json.key(kControlNames[i]).rect(control(static_cast<Control>(i)));
  json.close('}').key("fonts").open('{');
  json.key("editor").number(kEditorPixels).key("label1").number(kLabel1Pixels);
  json.key("button").number(kButtonPixels).key("frame_width").number(kFrameWidth);
  json.close('}').key("themes").open('[');
  for (const Theme& t : themes()) theme(json, t);
  // The first close ends the themes list and the second ends the object opened at the start.
  json.close(']').close('}');
  return json.take();
}

}  // namespace emu::web
