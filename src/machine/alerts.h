#pragma once
// The three alert windows: a picture with a warning and a hand that closes it.

#include <string_view>

#include "machine/host.h"

namespace emu {

struct AlertWindow {
  AlertKind kind;
  bool visible = false;
  bool operator==(const AlertWindow&) const = default;
};

std::string_view alert_class_name(AlertKind kind);  // "TForm2", "TForm5", "TForm6"
inline constexpr std::string_view kAlertTitle = "Προσοχή!";
std::string_view alert_message(AlertKind kind);

// The click on the hand picture.
void Image2Click(AlertWindow& alert);

}  // namespace emu
