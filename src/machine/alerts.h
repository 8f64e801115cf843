#pragma once
// The three alert windows: a picture with a warning and a hand that closes it.

#include <string_view>

#include "machine/host.h"
#include "machine/messages.h"

namespace emu {

struct AlertWindow {
  AlertKind kind;
  bool visible = false;
  bool operator==(const AlertWindow&) const = default;
};

std::string_view alert_class_name(AlertKind kind);  // "TForm2", "TForm5", "TForm6"
std::string_view alert_title(Language language);    // "Προσοχή!"
std::string_view alert_message(AlertKind kind, Language language);

// The click on the hand picture.
void close_alert(AlertWindow& alert);

}  // namespace emu
