/*
 * Keeps simulated time for session scripts: now_ms_ moves only inside wait, which runs the due
 * ticks of the two form timers in time order and then sets the clock to the end. Each Schedule
 * keeps a timer's restart count, so sync can see a restart and put that timer's next tick one
 * interval after now.
 */
#include "cli/virtual_clock.h"

#include "animation/player.h"
#include "emulator/run_control.h"

namespace emu::cli {

namespace {

// A timer restarted when now is 200, with a 50 ms interval, becomes due at 250.
void sync_one(const Timer& timer, std::int64_t now, std::int64_t& due, unsigned& restarts) {
  if (timer.restarts() != restarts) {
    restarts = timer.restarts();
    due = now + timer.interval_ms();
  }
}

}  // namespace

void VirtualClock::sync(const Emulator& emu) {
  sync_one(emu.machine.form1.Timer1, now_ms_, timer1_.due_ms, timer1_.restarts);
  sync_one(emu.machine.form1.Timer2, now_ms_, timer2_.due_ms, timer2_.restarts);
}

void VirtualClock::wait(Emulator& emu, std::int64_t ms) {
  const std::int64_t end = now_ms_ + ms;
  for (;;) {
    sync(emu);
    const Timer& t1 = emu.machine.form1.Timer1;
    const Timer& t2 = emu.machine.form1.Timer2;
    const bool t1_due = t1.enabled() && timer1_.due_ms <= end;
    const bool t2_due = t2.enabled() && timer2_.due_ms <= end;
    if (!t1_due && !t2_due) break;
    // On a tie the animation timer, created first, ticks first.
    const bool first_is_t1 = t1_due && (!t2_due || timer1_.due_ms <= timer2_.due_ms);
    Schedule& schedule = first_is_t1 ? timer1_ : timer2_;
    now_ms_ = schedule.due_ms;
    // The next tick counts from the scheduled time, not from the handler's work, so ticks do not
    // drift.
    schedule.due_ms += (first_is_t1 ? t1 : t2).interval_ms();
    if (first_is_t1)
      tick_timer1(emu);
    else
      tick_timer2(emu);
  }
  now_ms_ = end;
  sync(emu);
}

void tick_timer1(Emulator& emu) {
  if (emu.machine.form1.Timer1.enabled()) run_handler(emu, [&] { emu::animation_tick(emu.machine); });
}

void tick_timer2(Emulator& emu) { run_tick(emu); }

}  // namespace emu::cli
