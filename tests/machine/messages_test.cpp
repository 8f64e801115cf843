#include "machine/messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace emu {
namespace {

std::set<char> placeholders(std::string_view text) {
  std::set<char> found;
  for (std::size_t i = 0; i + 2 < text.size(); ++i)
    if (text[i] == '{' && text[i + 2] == '}') found.insert(text[i + 1]);
  return found;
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
}

}  // namespace
}  // namespace emu
