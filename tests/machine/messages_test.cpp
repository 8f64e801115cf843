#include "machine/messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "machine/alerts.h"

namespace emu {
namespace {

std::set<char> placeholders(std::string_view text) {
  std::set<char> found;
  for (std::size_t i = 0; i + 2 < text.size(); ++i)
    if (text[i] == '{' && text[i + 2] == '}') found.insert(text[i + 1]);
  return found;
}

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

// Every text the core shows comes from the table, so an English table without Greek means
// an English program without Greek.
TEST(Messages, EnglishTextsHoldNoGreekLetter) {
  for (const Message& m : messages()) EXPECT_FALSE(holds_greek(m.en)) << m.en;
}

TEST(Messages, GreekAlertsAreTheSystemsOwnTexts) {
  EXPECT_EQ(alert_message(AlertKind::syntax, Language::el), "Η σύνταξη της εντολής είναι λάθος.");
  EXPECT_EQ(alert_message(AlertKind::wrong_address, Language::el), "Λάθος διεύθυνση.");
  EXPECT_EQ(alert_message(AlertKind::wrong_hex, Language::el), "Λάθος δεκαεξαδικός αριθμός.");
  EXPECT_EQ(alert_title(Language::el), "Προσοχή!");
  EXPECT_EQ(alert_message(AlertKind::wrong_hex, Language::en), "Invalid hexadecimal number.");
}

TEST(Messages, LanguageCodes) {
  EXPECT_EQ(language_from_code("en"), Language::en);
  EXPECT_EQ(language_from_code("el"), Language::el);
  EXPECT_EQ(language_from_code("EN"), std::nullopt);
  EXPECT_EQ(language_code(Language::en), "en");
}

// A translation that drops or adds a value shows a sentence with a hole or a stray number.
TEST(Messages, BothLanguagesHaveTextAndTheSamePlaceholders) {
  for (const Message& m : messages()) {
    SCOPED_TRACE(std::string(m.el));
    EXPECT_FALSE(m.el.empty());
    EXPECT_FALSE(m.en.empty());
    EXPECT_EQ(placeholders(m.el), placeholders(m.en));
  }
}

TEST(Messages, FillsPlaceholdersInEitherLanguage) {
  EXPECT_EQ(format_message(MessageKey::step_opcode_address, Language::el, {"0100"}),
            "Η διεύθυνση της επόμενης εντολής (0100) πηγαίνει από τον IP στον MAR.");
  EXPECT_EQ(format_message(MessageKey::step_opcode_address, Language::en, {"0100"}),
            "The address of the next instruction (0100) goes from IP to MAR.");
  // Missing values leave nothing; text that only looks like a placeholder stays.
  const std::string args[] = {"A"};
  EXPECT_EQ(fill_placeholders("{0}{1}{x}{", args), "A{x}{");
  // A path that looks like a placeholder is copied, not filled in again.
  EXPECT_EQ(format_message(MessageKey::file_unreadable, Language::el, {"{0}.txt"}),
            "Το αρχείο {0}.txt δεν μπορεί να διαβαστεί.");
}

}  // namespace
}  // namespace emu
