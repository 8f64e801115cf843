#pragma once
// The small widget layer the handlers read and write in place of a toolkit.
// Each class holds exactly what the handlers need; the front ends mirror it on screen.

#include <string>
#include <vector>

namespace emu {

enum class Colour { normal, red };

// A single-line edit field.
struct EditField {
  std::string text;
  bool read_only = false;
  Colour font = Colour::normal;
  Colour background = Colour::normal;
  bool bold = false;
  bool all_selected = false;  // the whole text is selected, so the next key replaces it

  bool operator==(const EditField&) const = default;
};

// A multi-line editor.
struct Memo {
  std::vector<std::string> lines;
  int caret_line = 0;
  bool read_only = false;

  int line_count() const { return static_cast<int>(lines.size()); }
  bool operator==(const Memo&) const = default;
};

// A timer. `restarts` counts the moments its countdown begins anew (enabled, or the
// interval changed while enabled), so a front end knows when to restart its real timer.
class Timer {
 public:
  explicit Timer(int interval_ms = 1000) : interval_ms_(interval_ms) {}

  int interval_ms() const { return interval_ms_; }
  bool enabled() const { return enabled_; }
  unsigned restarts() const { return restarts_; }

  void set_enabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) ++restarts_;
  }
  void set_interval(int ms) {
    if (ms == interval_ms_) return;
    interval_ms_ = ms;
    if (enabled_) ++restarts_;
  }

  int tag = 0;

  bool operator==(const Timer&) const = default;

 private:
  int interval_ms_;
  bool enabled_ = false;
  unsigned restarts_ = 0;
};

// A picture that shows either its normal or its highlighted drawing.
struct Picture {
  bool highlighted = false;
  bool operator==(const Picture&) const = default;
};

struct TrackBar {
  static constexpr int kMin = 200;
  static constexpr int kMax = 2000;
  int position = kMax;
  bool operator==(const TrackBar&) const = default;
};

}  // namespace emu
