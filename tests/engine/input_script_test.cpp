// Input scripts: parsing, errors, feeding and recording.
#include <cstdio>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input_script.h"

namespace skytest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using sky::RawEvent;
using sky::RawKind;

// Events by step, written as text for readable failures.
std::string describe(const RawEvent& e) {
  // A touch release is printed without its position, so a test that cares where a finger lifted
  // has to read x and y itself. std::to_string gives coordinates six decimals, so 200.5 reads
  // "200.500000" and finer differences don't show in this text.
  switch (e.kind) {
    case RawKind::KeyDown:
      return "down " + std::to_string(e.code);
    case RawKind::KeyUp:
      return "up " + std::to_string(e.code);
    case RawKind::TouchDown:
      return "touch " + std::to_string(e.touch) + " down " + std::to_string(e.x) + " " + std::to_string(e.y);
    case RawKind::TouchMove:
      return "touch " + std::to_string(e.touch) + " move " + std::to_string(e.x) + " " + std::to_string(e.y);
    case RawKind::TouchUp:
      return "touch " + std::to_string(e.touch) + " up";
    case RawKind::PointerMove:
      return "pointer " + std::to_string(e.x) + " " + std::to_string(e.y);
  }
  // Reached only by a kind that no case above handles; it also gives the function a value to
  // return on that path.
  return "?";
}
std::vector<std::string> listing(const sky::InputScript& s) {
  std::vector<std::string> out;
  // Flattens the events grouped by step into one list, keeping the order in which events() holds
  // the steps and, within a step, its events. The expected lists below therefore check order as
  // well as content.
  for (const auto& [step, events] : s.events())
    for (const RawEvent& e : events) out.push_back(std::to_string(step) + ": " + describe(e));
  return out;
}

TEST(InputScript, ParsesEveryForm) {
  // The comment line, the empty line and the line of blanks must yield no event, and the comment
  // after "up D" must not count as an argument.
  const std::string text =
      "# a fight opening\n"
      "\n"
      "0 down D\n"
      "   \t\n"
      "2 up D   # let go\n"
      "3 tap Enter\n"
      "5 touch 1 down 100 200.5\n"
      "6 touch 1 move -4 0\n"
      "7 touch 1 up\n"
      "9 click 640 360\n"
      "12 pointer 20 30\n";
  sky::InputScript s = sky::InputScript::parse(text, "opening.txt");
  // A tap and a click each become two events one step apart: "3 tap Enter" is down at 3 and up at
  // 4, and "9 click" is touch 0 down at 9 and up at 10.
  EXPECT_THAT(listing(s), ElementsAre("0: down 68", "2: up 68", "3: down 13", "4: up 13",
                                      "5: touch 1 down 100.000000 200.500000",
                                      "6: touch 1 move -4.000000 0.000000", "7: touch 1 up",
                                      "9: touch 0 down 640.000000 360.000000",
                                      "10: touch 0 up", "12: pointer 20.000000 30.000000"));
  // The size counts events, not lines: eight event lines, of which the tap and the click give two
  // each, make ten.
  EXPECT_EQ(s.size(), 10u);
  EXPECT_EQ(s.lastStep(), 12);
  // The release of a click is where it was pressed.
  const RawEvent& release = s.events().at(10)[0];
  // Read from the event itself because describe() leaves the position out of a release.
  EXPECT_EQ(release.x, 640);
  EXPECT_EQ(release.y, 360);
}

TEST(InputScript, EventsOfOneStepKeepTheirOrder) {
  // The order within a step matters: down, up, down ends with the key held, and sorting or merging
  // the three would lose that.
  sky::InputScript s = sky::InputScript::parse("4 down A\n4 up A\n4 down A\n", "f");
  EXPECT_THAT(listing(s), ElementsAre("4: down 65", "4: up 65", "4: down 65"));
}

TEST(InputScript, KeysAreNamesOrNumbers) {
  struct Case {
    const char* key;
    int code;
  };
  // Digits are a key code, not a character: "0" is code 0, not the 48 of the character '0'. 255 is
  // the highest code taken; 256 is among the errors below.
  const Case cases[] = {{"A", 65},      {"D", 68},     {"W", 87},     {"S", 83},   {"F", 70},
                        {"G", 71},      {"H", 72},     {"J", 74},     {"X", 88},   {"C", 67},
                        {"V", 86},      {"Enter", 13}, {"Pause", 19}, {"Escape", 27},
                        {"0", 0},       {"65", 65},    {"255", 255}};
  for (const Case& c : cases) {
    sky::InputScript s = sky::InputScript::parse(std::string("1 down ") + c.key, "keys.txt");
    // Stops the test here if the count is wrong, before at(1) looks up a step that might hold
    // nothing.
    ASSERT_EQ(s.size(), 1u) << c.key;
    EXPECT_EQ(s.events().at(1)[0].code, c.code) << c.key;
  }
}

TEST(InputScript, AnEmptyScriptHasNoEvents) {
  sky::InputScript s = sky::InputScript::parse("# nothing\n\n", "empty.txt");
  EXPECT_EQ(s.size(), 0u);
  // Minus one sets an empty script apart from one whose last event is at step 0.
  EXPECT_EQ(s.lastStep(), -1);
}

struct ErrorCase {
  const char* text;
  const char* message;  // after "bad.txt:LINE: "
  int line;
};

class ScriptErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ScriptErrors, NameTheFileAndLine) {
  const ErrorCase c = GetParam();
  try {
    // The result is dropped because only the throw matters. An exception of another type isn't
    // caught below and fails the test too.
    sky::InputScript::parse(c.text, "bad.txt");
    FAIL() << "no error for: " << c.text;
  } catch (const sky::ScriptError& e) {
    EXPECT_THAT(e.what(), StartsWith("bad.txt:" + std::to_string(c.line) + ": ")) << c.text;
    EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.text;
  }
}

// Several numbers sit just past a limit. 4294967297 is 2^32 + 1, which would become touch 1 if
// narrowed to 32 bits, and 18446744073709551616 is 2^64, one more than a 64-bit seed can hold.
// "1000000000 tap A" has a valid step, but its release would fall on 1000000001. Key names are
// case-sensitive, so 'a' is unknown although 'A' is a key.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptErrors,
    ::testing::Values(ErrorCase{"1 down Q1", "unknown key 'Q1'", 1},
                      ErrorCase{"1 down a", "unknown key 'a'", 1},
                      ErrorCase{"1 down 256", "unknown key '256'", 1},
                      ErrorCase{"1 down -1", "unknown key '-1'", 1},
                      ErrorCase{"# header\n\n-1 down A", "bad step number '-1'", 3},
                      ErrorCase{"0 down A\nsoon down A", "bad step number 'soon'", 2},
                      ErrorCase{"2.5 down A", "bad step number '2.5'", 1},
                      ErrorCase{"7", "missing event", 1},
                      ErrorCase{"7 jump A", "unknown event 'jump'", 1},
                      ErrorCase{"7 down", "argument", 1},
                      ErrorCase{"7 tap A D", "argument", 1},
                      ErrorCase{"7 click 10", "argument", 1},
                      ErrorCase{"7 click 10 20 30", "argument", 1},
                      ErrorCase{"7 click ten 20", "bad coordinate 'ten'", 1},
                      ErrorCase{"7 click 10 nan", "bad coordinate 'nan'", 1},
                      ErrorCase{"7 touch 1 down 5 inf", "bad coordinate 'inf'", 1},
                      ErrorCase{"7 touch 1 down 5", "argument", 1},
                      ErrorCase{"7 touch 1 up 5 5", "argument", 1},
                      ErrorCase{"7 touch x down 1 2", "bad touch id 'x'", 1},
                      ErrorCase{"7 touch", "touch needs", 1},
                      ErrorCase{"7 touch 1 wiggle 1 2", "unknown touch action 'wiggle'", 1},
                      // Numbers: decimal only, within their bounds, never wrapped.
                      ErrorCase{"0x10 down A", "bad step number '0x10'", 1},
                      ErrorCase{"+5 down A", "bad step number '+5'", 1},
                      ErrorCase{"1e3 down A", "bad step number '1e3'", 1},
                      ErrorCase{"9223372036854775807 tap A", "from 0 to 1000000000", 1},
                      ErrorCase{"1000000001 down A", "bad step number '1000000001'", 1},
                      ErrorCase{"1000000000 tap A", "would let go past the last step", 1},
                      ErrorCase{"1000000000 click 1 1", "would let go past the last step", 1},
                      ErrorCase{"1 down 0x41", "unknown key '0x41'", 1},
                      ErrorCase{"1 down +65", "unknown key '+65'", 1},
                      ErrorCase{"1 click 10000001 0", "bad coordinate '10000001'", 1},
                      ErrorCase{"1 pointer 5 -1e300", "bad coordinate '-1e300'", 1},
                      ErrorCase{"1 touch 4294967297 up", "bad touch id '4294967297'", 1},
                      ErrorCase{"1 touch -1 up", "bad touch id '-1'", 1},
                      // Head lines.
                      ErrorCase{"room", "'room' takes 1 argument, got 0", 1},
                      ErrorCase{"room A B", "'room' takes 1 argument, got 2", 1},
                      ErrorCase{"room A\nroom B", "a second 'room' line", 2},
                      ErrorCase{"seed 1\nseed 1", "a second 'seed' line", 2},
                      ErrorCase{"seed -1", "bad seed '-1'", 1},
                      ErrorCase{"seed 18446744073709551616", "bad seed '18446744073709551616'", 1},
                      ErrorCase{"seed 0x10", "bad seed '0x10'", 1},
                      ErrorCase{"0 tap A\nroom Menu", "belongs at the head", 2},
                      ErrorCase{"0 tap A\n# later\nseed 3", "belongs at the head", 3}));

// What the reader says of a bad script, in full (never cut at a NUL byte).
std::string scriptError(const std::string& text, const std::string& file = "bad.txt") {
  try {
    sky::InputScript::parse(text, file);
  } catch (const sky::ScriptError& e) {
    // The string is built from a C string and would end at a raw NUL, so the full text arrives
    // only if the parser has escaped that byte.
    return e.what();
  }
  // An empty result means the text parsed without error, which fails any comparison with an
  // expected message.
  return "";
}

TEST(InputScript, ANulByteIsShownEscapedAndTheMessageGoesOnPastIt) {
  using namespace std::string_literals;
  // The s suffix keeps the bytes after the NUL; a plain literal would reach the parser as just "0
  // tap D".
  EXPECT_EQ(scriptError("0 tap D\0garbage\n"s), "bad.txt:1: unknown key 'D\\x00garbage'");
  EXPECT_EQ(scriptError("0 tap A\n\0 tap A\n"s), "bad.txt:2: bad step number '\\x00' (a whole number from 0 to 1000000000)");
}

TEST(InputScript, ALongWordOrFileNameIsCutInTheMessage) {
  // Long enough to be cut, yet "0 tap " and the word make 1006 bytes, under the 1024 allowed for a
  // line, so the error is about the key and not the line's length.
  const std::string word(1000, 'w');
  EXPECT_EQ(scriptError("0 tap " + word + "\n"), "bad.txt:1: unknown key '" + std::string(200, 'w') + "...'");
  const std::string file(5000, 'f');
  // The file name is cut by itself, so the line number and the reason after it stay whole.
  EXPECT_EQ(scriptError("nonsense\n", file),
            std::string(200, 'f') + "...:1: bad step number 'nonsense' (a whole number from 0 to 1000000000)");
}

TEST(InputScript, NumbersAreReadInDecimalUpToTheirBounds) {
  // A leading zero doesn't mean octal: "010" is step 10, not 8. 999999999 is the last step a tap
  // can start on, as its release takes 1000000000. Coordinates may have an exponent, which step
  // numbers may not.
  sky::InputScript s = sky::InputScript::parse(
      "010 down A\n999999999 tap D\n1000000000 up A\n5 touch 1000000 down -1000000 1e6\n", "bounds.txt");
  // Steps come out in ascending order though step 5 was written last. Within step 1000000000 the
  // order is that of the lines, so the tap's release of D precedes the release of A.
  EXPECT_THAT(listing(s), ElementsAre("5: touch 1000000 down -1000000.000000 1000000.000000",
                                      "10: down 65", "999999999: down 68", "1000000000: up 68",
                                      "1000000000: up 65"));
}

TEST(InputScript, HeadLinesGiveTheRoomAndSeed) {
  sky::InputScript s = sky::InputScript::parse(
      "# recorded by skyduel\nroom StageVesk1\nseed 18446744073709551615\n0 tap F\n", "rec.txt");
  EXPECT_EQ(s.room(), "StageVesk1");
  EXPECT_EQ(s.seed(), 18446744073709551615ull);
  EXPECT_EQ(s.size(), 2u);
  sky::InputScript bare = sky::InputScript::parse("0 tap F\n", "bare.txt");
  // Without head lines both are absent, which a caller can tell from a seed given as 0.
  EXPECT_FALSE(bare.room());
  EXPECT_FALSE(bare.seed());
}

TEST(InputScript, ALineOverItsCapIsRefusedNamingTheLine) {
  const std::string longest(sky::InputScript::kMaxLineBytes, ' ');
  // A line of exactly the cap is accepted, its newline not counted. The two events are the tap's
  // press and release.
  EXPECT_EQ(sky::InputScript::parse("0 tap A\n" + longest + "\n", "long.txt").size(), 2u);
  try {
    // One blank more goes over. The length is checked even though the line holds nothing to parse.
    sky::InputScript::parse("0 tap A\n" + longest + " \n", "long.txt");
    FAIL() << "no error";
  } catch (const sky::ScriptError& e) {
    EXPECT_THAT(e.what(), StartsWith("long.txt:2: line longer than 1024 bytes"));
  }
}

TEST(InputScript, AScriptOverItsCapIsRefusedNamingTheFile) {
  // One byte over the cap and made of newlines alone, so each line is empty and only the total
  // size can be refused.
  const std::string huge(sky::InputScript::kMaxBytes + 1, '\n');
  try {
    sky::InputScript::parse(huge, "huge.txt");
    FAIL() << "no error";
  } catch (const sky::ScriptError& e) {
    EXPECT_STREQ(e.what(), "huge.txt: the input script is larger than 16 MiB");
  }
}

TEST(InputScript, LoadingAFolderOrAnEndlessFileThrowsNamingIt) {
  struct Case {
    std::string path, message;
  };
  const std::string folder = std::filesystem::temp_directory_path().string();
  // /dev/zero never ends, so the loader has to stop once past the cap instead of reading to the
  // end first.
  const Case cases[] = {{folder, folder + ": the input script is a folder, not a file"},
                        {"/dev/zero", "/dev/zero: the input script is larger than 16 MiB"}};
  for (const Case& c : cases) {
    try {
      sky::InputScript::load(c.path);
      FAIL() << "no error for " << c.path;
    } catch (const sky::ScriptError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

TEST(InputScript, LoadingAMissingFileThrowsNamingIt) {
  const std::string path = "/nonexistent/dir/fight-input.txt";
  try {
    sky::InputScript::load(path);
    FAIL() << "no error";
  } catch (const sky::ScriptError& e) {
    // Only the path is required; the wording of the reason is left open.
    EXPECT_THAT(e.what(), HasSubstr(path));
  }
}

TEST(InputScript, LoadReadsAFileAndNamesItInErrors) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::string good = (dir / "skyduel_input_good.txt").string();
  const std::string bad = (dir / "skyduel_input_bad.txt").string();
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before load() opens it.
  std::ofstream(good) << "1 tap A\n";
  std::ofstream(bad) << "1 tap A\n2 hop A\n";
  EXPECT_EQ(sky::InputScript::load(good).size(), 2u);
  try {
    sky::InputScript::load(bad);
    FAIL() << "no error";
  } catch (const sky::ScriptError& e) {
    // The name in the message is the whole path given to load(), followed by the line, here the
    // second with its unknown event.
    EXPECT_THAT(e.what(), StartsWith(bad + ":2: "));
  }
  std::filesystem::remove(good);
  std::filesystem::remove(bad);
}

TEST(InputScript, FeedQueuesTheEventsOfOneStep) {
  sky::InputScript s = sky::InputScript::parse("2 tap A\n", "f");
  sky::Input in;
  std::vector<bool> pressed, held;
  for (long step = 0; step < 5; ++step) {
    // Feeding comes before latching, so that the events queued for a step count in that same step.
    s.feed(step, in);
    in.latch();
    pressed.push_back(in.pressed(sky::key::A));
    held.push_back(in.held(sky::key::A));
  }
  // The tap is down at step 2 and up at step 3, so the key is both pressed and held for step 2
  // alone.
  EXPECT_THAT(pressed, ElementsAre(false, false, true, false, false));
  EXPECT_THAT(held, ElementsAre(false, false, true, false, false));
}

TEST(InputRecorder, EachLineIsInTheFileAsSoonAsItIsRecorded) {
  // The process id in the name keeps test runs going on at the same time from writing to one
  // another's file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("skyduel_recording_live_" + std::to_string(getpid()) + ".txt");
  // Opens the file afresh on each call while `out` is still open, so text waiting in the stream's
  // buffer is not seen. The comparisons below hold only if the recorder flushes after the head and
  // after each event.
  auto onDisk = [&] {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  std::ofstream out(file);
  sky::InputRecorder rec(out);
  rec.head("Menu", 7);
  EXPECT_EQ(onDisk(), "# recorded by skyduel\nroom Menu\nseed 7\n");
  rec.record(12, {RawKind::KeyDown, sky::key::F});
  EXPECT_EQ(onDisk(), "# recorded by skyduel\nroom Menu\nseed 7\n12 down F\n");
  EXPECT_TRUE(rec.good());
  out.close();
  std::filesystem::remove(file);
}

TEST(InputRecorder, WhatItWritesParsesBackToTheSameEvents) {
  sky::InputScript original;
  original.add(0, {RawKind::KeyDown, sky::key::A});
  original.add(0, {RawKind::KeyDown, sky::key::Enter});
  original.add(3, {RawKind::KeyUp, sky::key::A});
  // Written as the number 200 and read back through the same rule that takes "65" as a key.
  original.add(3, {RawKind::KeyDown, 200});  // a code without a name
  original.add(4, {RawKind::KeyDown, 'B'});
  original.add(10, {RawKind::TouchDown, 0, 2, 1234.5678, 0.1});
  // 1280.0 / 3 has no exact decimal form, so the recorder must write enough digits for the parser
  // to arrive at the same double.
  original.add(11, {RawKind::TouchMove, 0, 2, 1280.0 / 3, -7.25});
  original.add(12, {RawKind::TouchUp, 0, 2});
  // Six decimals would turn 719.999999999 into 720, and the exact comparison below would catch it.
  original.add(100000, {RawKind::TouchDown, 0, 0, 1e-3, 719.999999999});
  original.add(100001, {RawKind::PointerMove, 0, 0, 3.5, 700});

  std::ostringstream text;
  sky::InputRecorder rec(text);
  rec.head("StageVesk1", 18446744073709551615ull);
  for (const auto& [step, events] : original.events())
    for (const RawEvent& e : events) rec.record(step, e);
  sky::InputScript back = sky::InputScript::parse(text.str(), "recorded.txt");

  EXPECT_EQ(back.room(), "StageVesk1");
  EXPECT_EQ(back.seed(), 18446744073709551615ull);
  // The counts are checked first, with the recorded text shown on failure, since the loop below
  // looks only for the original's steps and wouldn't notice an extra one.
  ASSERT_EQ(back.size(), original.size()) << text.str();
  for (const auto& [step, events] : original.events()) {
    // Needed before at(step), which throws if the step is absent.
    ASSERT_TRUE(back.events().count(step)) << step;
    const auto& got = back.events().at(step);
    // Guards the indexing below, which has no bounds check of its own.
    ASSERT_EQ(got.size(), events.size());
    for (size_t k = 0; k < events.size(); ++k) {
      // All five fields are compared for every kind, so those a line doesn't mention, such as the
      // position of a key event, must come back with the values the original event had.
      EXPECT_EQ(got[k].kind, events[k].kind) << step;
      EXPECT_EQ(got[k].code, events[k].code) << step;
      EXPECT_EQ(got[k].touch, events[k].touch) << step;
      // Equality is exact, with no tolerance, because a replay should get the very coordinates
      // that were recorded.
      EXPECT_EQ(got[k].x, events[k].x) << step << "\n" << text.str();
      EXPECT_EQ(got[k].y, events[k].y) << step << "\n" << text.str();
    }
  }
}

}  // namespace
}  // namespace skytest
