#include "machine/alerts.h"

namespace emu {

std::string_view alert_class_name(AlertKind kind) {
  switch (kind) {
    case AlertKind::syntax:
      return "TForm2";
    case AlertKind::wrong_address:
      return "TForm5";
    case AlertKind::wrong_hex:
      return "TForm6";
  }
  return {};
}

std::string_view alert_message(AlertKind kind) {
  switch (kind) {
    case AlertKind::syntax:
      return "Η σύνταξη της εντολής είναι λάθος.";
    case AlertKind::wrong_address:
      return "Λάθος διεύθυνση.";
    case AlertKind::wrong_hex:
      return "Λάθος δεκαεξαδικός αριθμός.";
  }
  return {};
}

void Image2Click(AlertWindow& alert) { alert.visible = false; }

}  // namespace emu
