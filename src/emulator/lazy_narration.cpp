/*
 * Keeps the narration and, while an owner is pending, makes it from that owner's history on the
 * first read: on a copy for the const read, on the owner itself otherwise.
 */
#include "emulator/lazy_narration.h"

#include "emulator/trace.h"

namespace emu {

LazyNarration& LazyNarration::operator=(const LazyNarration& other) {
  if (this != &other) set(other.read());
  return *this;
}

const NarrationLog& LazyNarration::read() const {
  if (owner_ != nullptr) {
    log_ = narration_on_a_copy(*owner_);
    owner_ = nullptr;
  }
  return log_;
}

NarrationLog& LazyNarration::read(Emulator& owner) {
  if (owner_ != nullptr) {
    // Cleared before making, so a read reached again while making returns the log as it stands.
    owner_ = nullptr;
    make_narration_in_place(owner, log_);
  }
  return log_;
}

void LazyNarration::set(NarrationLog log) {
  log_ = std::move(log);
  owner_ = nullptr;
}

}  // namespace emu
