// Outside text in error messages: escaped byte by byte, and a long value cut
// with a mark instead of filling the line.
#include "engine/message_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text_file.h"

namespace {

using namespace std::string_literals;

TEST(MessageText, BytesOutsidePrintableAsciiAreShownAsHex) {
  struct Case {
    std::string text, shown;
  } cases[] = {
      {"plain words, 0-9 and ~", "plain words, 0-9 and ~"},
      {"\x1b[31mred\x07", "\\x1B[31mred\\x07"},
      {"D\0garbage"s, "D\\x00garbage"},
      {"two\nlines\r", "two\\x0Alines\\x0D"},
      {"caf\xc3\xa9", "caf\\xC3\\xA9"},
      {"\x7f", "\\x7F"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(sky::printable(c.text), c.shown) << c.shown;
}

TEST(MessageText, AnEchoedValueUpToTheBoundIsWhole) {
  const std::string atBound(200, 'a');
  EXPECT_EQ(sky::echoed(atBound), atBound);
  EXPECT_EQ(sky::inQuotes("room"), "'room'");
  EXPECT_EQ(sky::inQuotes("D\0x"s), "'D\\x00x'");
}

TEST(MessageText, ALongerValueIsCutAndMarked) {
  EXPECT_EQ(sky::echoed(std::string(201, 'a')), std::string(200, 'a') + "...");
  EXPECT_EQ(sky::echoed(std::string(100000, 'a')), std::string(200, 'a') + "...");
  EXPECT_EQ(sky::inQuotes(std::string(5000, 'b')), "'" + std::string(200, 'b') + "...'");
}

TEST(MessageText, TheCutNeverSplitsAnEscape) {
  // 199 plain bytes leave no room for a whole "\x01": it goes with the rest.
  EXPECT_EQ(sky::echoed(std::string(199, 'a') + "\x01" + "b"), std::string(199, 'a') + "...");
  // 50 escapes fill the 200 bytes exactly; the 51st is cut.
  std::string shown;
  for (int i = 0; i < 50; ++i) shown += "\\x01";
  EXPECT_EQ(sky::echoed(std::string(50, '\x01')), shown);
  EXPECT_EQ(sky::echoed(std::string(51, '\x01')), shown + "...");
}

TEST(MessageText, ALineOfAnyLengthCanBeCutToItsOwnBound) {
  EXPECT_EQ(sky::printable("abcdef", 4), "abcd...");
  EXPECT_EQ(sky::printable("abcd", 4), "abcd");
}

TEST(TextFile, ANulByteAnywhereIsFoundAndCountedFromOne) {
  EXPECT_EQ(sky::nulByteProblem("{\"app_id\": \"a\"}"), "");
  EXPECT_EQ(sky::nulByteProblem("{\"app_id\": \"a\"}\0garbage ["s), "a NUL byte at byte 16");
  EXPECT_EQ(sky::nulByteProblem("\0"s), "a NUL byte at byte 1");
  EXPECT_EQ(sky::nulByteProblem("{}\n\n\n\0"s), "a NUL byte at byte 6");
}

}  // namespace
