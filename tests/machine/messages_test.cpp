#include "machine/messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "machine/alerts.h"

namespace emu {
namespace {

// A Greek letter in UTF-8: U+0370 to U+03FF and U+1F00 to U+1FFF.
bool holds_greek(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead == 0xCD || lead == 0xCE || lead == 0xCF) return true;
    if (lead == 0xE1 && i + 2 < text.size() &&
        (static_cast<unsigned char>(text[i + 1]) & 0xF0) == 0xBC)
      return true;
  }
  return false;
}

TEST(Messages, EveryEntryHasAKeyAGreekAndAnEnglishTextWithTheSamePlaces) {
  std::set<std::string_view> keys;
  for (const Message& entry : kMessages) {
    SCOPED_TRACE(std::string(entry.key));
    EXPECT_TRUE(keys.insert(entry.key).second) << "the key is used twice";
    EXPECT_FALSE(entry.el.empty());
    EXPECT_FALSE(entry.en.empty());
    EXPECT_FALSE(holds_greek(entry.en));
    for (char n = '1'; n <= '9'; ++n) {
      const std::string place = std::string("{") + n + "}";
      EXPECT_EQ(entry.el.find(place) == std::string_view::npos,
                entry.en.find(place) == std::string_view::npos)
          << place;
    }
  }
}

TEST(Messages, GreekAlertsAreTheSystemsOwnTexts) {
  EXPECT_EQ(alert_message(AlertKind::syntax, Language::el), "Η σύνταξη της εντολής είναι λάθος.");
  EXPECT_EQ(alert_message(AlertKind::wrong_address, Language::el), "Λάθος διεύθυνση.");
  EXPECT_EQ(alert_message(AlertKind::wrong_hex, Language::el), "Λάθος δεκαεξαδικός αριθμός.");
  EXPECT_EQ(alert_title(Language::el), "Προσοχή!");
  EXPECT_EQ(alert_message(AlertKind::wrong_hex, Language::en), "Invalid hexadecimal number.");
}

TEST(Messages, PlacesAreFilledInOrderAndRepeated) {
  EXPECT_EQ(message(MessageId::program_too_long, Language::en, {"100"}),
            "The program has more than 100 lines. Only the first 100 were loaded.");
  // A path that looks like a place is copied, not filled in again.
  EXPECT_EQ(message(MessageId::file_unreadable, Language::el, {"{1}.txt"}),
            "Το αρχείο {1}.txt δεν μπορεί να διαβαστεί.");
}

TEST(Messages, LanguageCodes) {
  EXPECT_EQ(language_from_code("en"), Language::en);
  EXPECT_EQ(language_from_code("el"), Language::el);
  EXPECT_EQ(language_from_code("EN"), std::nullopt);
  EXPECT_EQ(language_code(Language::en), "en");
}

}  // namespace
}  // namespace emu
