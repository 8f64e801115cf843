#pragma once
// Time in a session script: nothing happens between commands; `wait` lets the
// enabled timers tick in time order.

#include <cstdint>

#include "emulator/emulator.h"

namespace emu::cli {

class VirtualClock {
 public:
  // Lets `ms` milliseconds pass.
  void wait(Emulator& emu, std::int64_t ms);

  // Notes timers that were enabled or restarted by the last handler, so their next
  // tick is one interval from now.
  void sync(const Emulator& emu);

 private:
  struct Schedule {
    std::int64_t due_ms = 0;
    unsigned restarts = 0;
  };
  std::int64_t now_ms_ = 0;
  Schedule timer1_, timer2_;
};

// One tick of each timer, as the desktop program calls them.
void tick_timer1(Emulator& emu);
void tick_timer2(Emulator& emu);

}  // namespace emu::cli
