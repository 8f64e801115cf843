#include "machine/messages.h"

namespace emu {

std::string_view language_code(Language language) { return language == Language::en ? "en" : "el"; }

std::optional<Language> language_from_code(std::string_view code) {
  if (code == "el") return Language::el;
  if (code == "en") return Language::en;
  return std::nullopt;
}

std::string_view message_text(MessageId id, Language language) {
  const Message& entry = kMessages[static_cast<std::size_t>(id)];
  return language == Language::en ? entry.en : entry.el;
}

std::string message(MessageId id, Language language, std::initializer_list<std::string_view> args) {
  const std::string_view text = message_text(id, language);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A place is "{" one digit "}"; anything else is copied as it is.
    if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '1' &&
        text[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(text[i + 1] - '1');
      if (n < args.size()) out += *(args.begin() + n);
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace emu
