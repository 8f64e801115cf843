#pragma once
// Every text the core shows to a user, in Greek and in English: one table, one entry a
// message. Greek is the default; an entry's Greek text is the system's own, byte for byte.

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace emu {

enum class Language { el, en };

// "el", "en"
std::string_view language_code(Language language);
std::optional<Language> language_from_code(std::string_view code);

enum class MessageId {
  alert_title,
  syntax_alert,
  wrong_address_alert,
  wrong_hex_alert,
  file_unreadable,
  file_too_large,
  file_not_text,
  program_too_long,
  file_not_saved,
};

// A text may hold the places {1}, {2}, ... which `message` fills in.
struct Message {
  MessageId id;
  std::string_view key;
  std::string_view el;
  std::string_view en;
};

// clang-format off
inline constexpr std::array kMessages{
  Message{MessageId::alert_title, "alert_title",
    "Προσοχή!",
    "Warning!"},
  Message{MessageId::syntax_alert, "syntax_alert",
    "Η σύνταξη της εντολής είναι λάθος.",
    "This instruction has a syntax error."},
  Message{MessageId::wrong_address_alert, "wrong_address_alert",
    "Λάθος διεύθυνση.",
    "Invalid address."},
  Message{MessageId::wrong_hex_alert, "wrong_hex_alert",
    "Λάθος δεκαεξαδικός αριθμός.",
    "Invalid hexadecimal number."},
  Message{MessageId::file_unreadable, "file_unreadable",
    "Το αρχείο {1} δεν μπορεί να διαβαστεί.",
    "The file {1} cannot be read."},
  Message{MessageId::file_too_large, "file_too_large",
    "Το αρχείο {1} είναι πολύ μεγάλο για πρόγραμμα.",
    "The file {1} is too large to be a program."},
  Message{MessageId::file_not_text, "file_not_text",
    "Το αρχείο {1} δεν είναι αρχείο κειμένου.",
    "The file {1} is not a text file."},
  Message{MessageId::program_too_long, "program_too_long",
    "Το πρόγραμμα έχει περισσότερες από {1} γραμμές. Φορτώθηκαν οι πρώτες {1}.",
    "The program has more than {1} lines. Only the first {1} were loaded."},
  Message{MessageId::file_not_saved, "file_not_saved",
    "Το αρχείο {1} δεν μπορεί να αποθηκευτεί.",
    "The file {1} could not be saved."},
};
// clang-format on

// The table is indexed by id.
constexpr bool messages_in_order() {
  for (std::size_t i = 0; i < kMessages.size(); ++i)
    if (static_cast<std::size_t>(kMessages[i].id) != i) return false;
  return true;
}
static_assert(messages_in_order(), "kMessages lists every MessageId once, in order");

// The text of `id` in `language`, places left as they are.
std::string_view message_text(MessageId id, Language language);

// The text of `id` in `language` with {1}, {2}, ... replaced by `args` in order.
std::string message(MessageId id, Language language,
                    std::initializer_list<std::string_view> args = {});

}  // namespace emu
