#pragma once
// The narration of the session's last recorded calls. A fast run does not tell its calls
// and a back does not take the steps it undid out of the sentences: both leave the
// narration to be made again from the history (a call's steps are a function of the state
// before it) when something reads it next. Every reader goes through the session's
// narration(), so none sees it stale.

#include "animation/narration.h"

namespace emu {

struct Emulator;

class LazyNarration {
 public:
  LazyNarration() = default;
  // A copy holds the narration made: it has no history to make it from.
  LazyNarration(const LazyNarration& other) : log_(other.read()) {}
  LazyNarration& operator=(const LazyNarration& other);

  // The narration, made first on a copy of the owner's machine when it is to be made.
  const NarrationLog& read() const;
  // The same, made on the owner's machine itself (taken back and brought forward again).
  NarrationLog& read(Emulator& owner);

  // To be made from `owner`'s history when read next.
  void make_later(const Emulator& owner) { owner_ = &owner; }
  bool pending() const { return owner_ != nullptr; }
  void set(NarrationLog log);
  // The log a call that tells nothing is handed: it never writes to it.
  NarrationLog& untold() { return log_; }

 private:
  mutable NarrationLog log_;
  mutable const Emulator* owner_ = nullptr;
};

}  // namespace emu
