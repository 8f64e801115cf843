#pragma once
// The whole program: the five windows and the front end that shows what needs a person.

#include <optional>
#include <string>
#include <utility>

#include "animation/narration.h"
#include "emulator/exercise.h"
#include "emulator/history.h"
#include "emulator/lazy_narration.h"
#include "emulator/predict.h"
#include "emulator/run_control.h"
#include "engine/sequencer.h"
#include "machine/alerts.h"
#include "machine/form1.h"
#include "machine/hex.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/session_events.h"
#include "memory/form3.h"

namespace emu {

// The session: the machine, which the lower floors take, and all around it.
struct Emulator : SessionEvents {
  Machine machine;
  AlertWindow form2{AlertKind::syntax};
  AlertWindow form5{AlertKind::wrong_address};
  AlertWindow form6{AlertKind::wrong_hex};
  RunState run;            // the run in progress, not part of the state
  History history;         // the calls that can be undone, and the trace; not part of the state
  Host* host = nullptr;    // not part of the state
  // The file the program was opened from or last saved to; empty for a program that has
  // none yet (after New). Save writes here; "Save as" asks.
  std::string program_file;
  PredictState prediction;           // the session's, not part of the state
  std::optional<Exercise> exercise;  // the open exercise, not part of the state

  AlertWindow& alert(AlertKind kind) {
    return kind == AlertKind::syntax ? form2 : kind == AlertKind::wrong_address ? form5 : form6;
  }

  bool operator==(const Emulator& other) const {
    return machine == other.machine && form2 == other.form2 && form5 == other.form5 &&
           form6 == other.form6 && narration() == other.narration();
  }

  // What the last recorded calls did, in words: the one way to it. Where a fast run left
  // it to be made, it is made from the history first (the const form on a copy of the
  // machine, the other on the machine itself).
  const NarrationLog& narration() const { return narration_.read(); }
  NarrationLog& narration() { return narration_.read(*this); }
  void set_narration(NarrationLog log) { narration_.set(std::move(log)); }
  // The calls recorded since were not told: the narration is made from the history when
  // it is read, or at once.
  void narrate_when_read() { narration_.make_later(*this); }
  void narrate_now() {
    narration_.make_later(*this);
    narration_.read(*this);
  }
  bool narration_pending() const { return narration_.pending(); }

  // Forgets every call, before a change outside the calls; the narration stays what the
  // calls told (made on a copy if it is still to be made, so the machine is left alone).
  void clear_history() { history.clear(std::as_const(*this).narration()); }

  // What the memory window and the assembler tell the session.
  void show_alert(AlertKind kind) override;
  void machine_edited() override { clear_history(); }

 private:
  friend StepsPerformed step_handler(Emulator& emu, CallOptions options);
  LazyNarration narration_;
};

// Creates the five windows in their order and runs the main window's start-up.
void start_up(Emulator& emu, Host& host);

// Runs one event handler. A conversion error stops the handler where it happened and
// shows the standard error box; the program goes on.
template <class Handler>
void run_handler(Emulator& emu, Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (const ConversionError& error) {
    emu.host->show_error(error.what());
  }
}

// One call of the step handler on the session's machine, told in the session's narration.
inline StepsPerformed step_handler(Emulator& emu, CallOptions options = {}) {
  return step_handler(emu.machine, options.narrate ? emu.narration() : emu.narration_.untold(),
                      options);
}

// New, Open and Reload: the machine reset, and no call of before is kept or narrated.
void start_afresh(Emulator& emu);

// Shows the alert modally and returns when it has been closed.
void show_alert(Emulator& emu, AlertKind kind);

// The "εμφάνιση μνήμης" picture and the menu item "Εμφάνιση Μνήμης".
void show_memory_window(Emulator& emu);

// "Έξοδος".
void exit_program(Emulator& emu);

}  // namespace emu
