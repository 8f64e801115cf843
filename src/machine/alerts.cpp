/*
 * Maps each alert kind to its window class name and its message text, taken from message_text, and
 * hides an alert when it is closed.
 */
#include "machine/alerts.h"

namespace emu {

// A value outside the three kinds gets an empty view.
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

std::string_view alert_title(Language language) {
  return message_text(MessageKey::alert_title, language);
}

std::string_view alert_message(AlertKind kind, Language language) {
  switch (kind) {
    case AlertKind::syntax:
      return message_text(MessageKey::syntax_alert, language);
    case AlertKind::wrong_address:
      return message_text(MessageKey::wrong_address_alert, language);
    case AlertKind::wrong_hex:
      return message_text(MessageKey::wrong_hex_alert, language);
  }
  return {};
}

// Only hides the alert; its kind is kept.
void close_alert(AlertWindow& alert) { alert.visible = false; }

}  // namespace emu
