#pragma once
// What a lower floor tells the session around the machine: the session implements it, so
// the memory window and the assembler need nothing of the floors above them.

#include "machine/host.h"

namespace emu {

class SessionEvents {
 public:
  virtual ~SessionEvents() = default;

  // Shows the alert window modally and returns when it has been closed.
  virtual void show_alert(AlertKind kind) = 0;
  // A person is changing the machine outside a step (told before the change): no call
  // before it can be undone.
  virtual void machine_edited() = 0;

 protected:
  SessionEvents() = default;
  SessionEvents(const SessionEvents&) = default;
  SessionEvents& operator=(const SessionEvents&) = default;
};

}  // namespace emu
