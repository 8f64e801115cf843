// Inputs the program-editor fuzz target found, replayed.

#include <gtest/gtest.h>

#include <string>

#include "assembler/program_text.h"
#include "emulator/emulator.h"
#include "emulator/program_editor.h"
#include "emulator/program_files.h"
#include "support/recording_host.h"

namespace emu {
namespace {

// One typed key and the single editor line it must yield, as UTF-8 bytes: the invalid code points
// (both lone surrogates and one past the largest) all expect the same three-byte sequence, while
// valid ones expect their own encoding.
struct KeyCase {
  const char* name;
  char32_t key;
  const char* line;  // UTF-8
};

// clang-format off
const KeyCase kKeys[] = {
    {"lone high surrogate",  0xD800,   "\xEF\xBF\xBD"},
    {"lone low surrogate",   0xDFFF,   "\xEF\xBF\xBD"},
    {"past U+10FFFF",        0x110000, "\xEF\xBF\xBD"},
    {"largest code point",   0x10FFFF, "\xF4\x8F\xBF\xBF"},
    {"Greek alpha",          0x03B1,   "\xCE\xB1"},
};
// clang-format on

TEST(ProgramEditorRegression, EveryKeyLeavesTheLineValidUtf8) {
  // Each case starts a new emulator and a new program, so a key from an earlier case cannot leak
  // into the line checked here; SCOPED_TRACE names the failing case.
  for (const KeyCase& c : kKeys) {
    SCOPED_TRACE(c.name);
    test::Started s;
    new_program(s.emu);
    editor_type(s.emu, c.key);
    ASSERT_EQ(s.emu.machine.form1.Memo1.lines.size(), 1u);
    EXPECT_EQ(s.emu.machine.form1.Memo1.lines[0], c.line);
    EXPECT_TRUE(is_valid_utf8(s.emu.machine.form1.Memo1.lines[0]));
  }
}

}  // namespace
}  // namespace emu
