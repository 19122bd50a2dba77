// Keyboard, virtual keys, touches and the pointer, latched once a step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/fixture.h"
#include "engine/input.h"

namespace skytest {
namespace {

using ::testing::ElementsAre;
using sky::RawKind;

// Raw events are pushed into a sky::Input and change nothing a query can see until latch() runs,
// which turns all events since the last latch into pressed, held and released answers for one
// step. Keyboard events and touches over virtual keys feed the same key codes, while touches also
// drive a pointer with its own three answers. The plain tests call latch() themselves and compare
// snapshots of the answers; the world tests push events and let world.step() do the latching, then
// read the journal that the actors' handlers write.
struct KeyState {
  bool pressed, held, released;
  bool operator==(const KeyState&) const = default;
};
// Lets a failed comparison print the three flags by name instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const KeyState& k) {
  return o << "{pressed " << k.pressed << ", held " << k.held << ", released " << k.released << "}";
}
// Copies the three answers out, because the next latch replaces them; tests can then collect
// several steps and compare them in one go.
KeyState stateOf(const sky::Input& in, int code) { return {in.pressed(code), in.held(code), in.released(code)}; }

// The four states a key passes through when it stays down for at least one latch. A fresh press
// counts as held too, and a release is no longer held.
constexpr KeyState kIdle{false, false, false};
constexpr KeyState kPressed{true, true, false};
constexpr KeyState kHeld{false, true, false};
constexpr KeyState kReleased{false, false, true};

void down(sky::Input& in, int code) { in.push({RawKind::KeyDown, code}); }
void up(sky::Input& in, int code) { in.push({RawKind::KeyUp, code}); }
// The 0 fills the key code slot, which comes before the touch id in the event.
void touchDown(sky::Input& in, int id, double x, double y) { in.push({RawKind::TouchDown, 0, id, x, y}); }
void touchMove(sky::Input& in, int id, double x, double y) { in.push({RawKind::TouchMove, 0, id, x, y}); }
// A release carries no position, so the pointer has to stay where the last down or move put it.
void touchUp(sky::Input& in, int id) { in.push({RawKind::TouchUp, 0, id}); }

TEST(Input, AKeyIsPressedOnTheRisingEdgeHeldWhileDownAndReleasedOnTheFallingEdge) {
  sky::Input in;
  std::vector<KeyState> seen;
  down(in, sky::key::A);
  in.latch();
  seen.push_back(stateOf(in, sky::key::A));
  // No event comes in before this latch: the press lasts for one latch, but the key stays held
  // until its up event.
  in.latch();
  seen.push_back(stateOf(in, sky::key::A));
  up(in, sky::key::A);
  in.latch();
  seen.push_back(stateOf(in, sky::key::A));
  in.latch();
  seen.push_back(stateOf(in, sky::key::A));
  EXPECT_THAT(seen, ElementsAre(kPressed, kHeld, kReleased, kIdle));
  EXPECT_EQ(stateOf(in, sky::key::D), kIdle);
}

// The edge is remembered from the events, not worked out by comparing the key's position at two
// latches; otherwise a fast tap between steps would be lost. Held tells the state after the last
// event, so it is false here.
TEST(Input, DownAndUpInOneFrameStillPress) {
  sky::Input in;
  down(in, sky::key::J);
  up(in, sky::key::J);
  in.latch();
  EXPECT_TRUE(in.pressed(sky::key::J));
  EXPECT_FALSE(in.held(sky::key::J));
  in.latch();
  EXPECT_EQ(stateOf(in, sky::key::J), kIdle);  // nothing left over
}

TEST(Input, AKeyThatWasNeverDownIsNotReleased) {
  sky::Input in;
  up(in, sky::key::G);  // e.g. a key held since before the game started
  in.latch();
  EXPECT_EQ(stateOf(in, sky::key::G), kIdle);
  EXPECT_TRUE(in.releasedCodes().empty());
}

// The lists are ordered by key code, whatever the order of the events: X, Enter, C goes in and
// Enter, C, X comes out.
TEST(Input, CodeListsAreAscending) {
  sky::Input in;
  down(in, sky::key::X);
  down(in, sky::key::Enter);
  down(in, sky::key::C);
  in.latch();
  EXPECT_THAT(in.pressedCodes(), ElementsAre(sky::key::Enter, sky::key::C, sky::key::X));
  EXPECT_THAT(in.heldCodes(), ElementsAre(sky::key::Enter, sky::key::C, sky::key::X));
  up(in, sky::key::C);
  in.latch();
  // Enter and X are still down, but without a new edge they are not listed as pressed.
  EXPECT_TRUE(in.pressedCodes().empty());
  EXPECT_THAT(in.releasedCodes(), ElementsAre(sky::key::C));
}

// kCount is the first code past the end. Both the events and the queries have to check the range,
// as either could otherwise index outside the key table.
TEST(Input, OutOfRangeCodesAreIgnored) {
  sky::Input in;
  down(in, -1);
  down(in, sky::key::kCount);
  in.latch();
  EXPECT_TRUE(in.heldCodes().empty());
  EXPECT_FALSE(in.held(-1));
  EXPECT_FALSE(in.pressed(sky::key::kCount));
}

// A key is down while the keyboard or a touch holds it, and edges are taken from that combined
// state. One source joining or leaving while the other still holds the key is therefore neither a
// press nor a release.
TEST(Input, AVirtualKeyAndTheKeyboardMergeIntoOneKey) {
  sky::Input in;
  in.addVirtualKey(0, 0, 100, 50, sky::key::A);
  std::vector<KeyState> seen;
  touchDown(in, 1, 10, 10);  // touch on the virtual key
  in.latch();
  seen.push_back(stateOf(in, sky::key::A));
  up(in, sky::key::A);  // a keyboard release of a key the keyboard never held
  in.latch();
  seen.push_back(stateOf(in, sky::key::A));
  down(in, sky::key::A);  // the keyboard joins
  // This latch is not recorded, so five latches give four entries in the list.
  in.latch();
  touchUp(in, 1);  // the touch leaves: the keyboard still holds it
  in.latch();
  seen.push_back(stateOf(in, sky::key::A));
  up(in, sky::key::A);
  in.latch();
  seen.push_back(stateOf(in, sky::key::A));
  EXPECT_THAT(seen, ElementsAre(kPressed, kHeld, kHeld, kReleased));
}

struct VkCase {
  double x, y;
  bool inside;
};
// Names the point in the test listing and in failure messages.
void PrintTo(const VkCase& c, std::ostream* os) { *os << "point (" << c.x << ", " << c.y << ")"; }

class VirtualKeyEdges : public ::testing::TestWithParam<VkCase> {};

// A virtual key from (100, 200), 50 wide and 40 high: [100, 150) x [200, 240).
TEST_P(VirtualKeyEdges, RectanglesAreHalfOpen) {
  const VkCase c = GetParam();
  sky::Input in;
  in.addVirtualKey(100, 200, 50, 40, sky::key::F);
  touchDown(in, 0, c.x, c.y);
  in.latch();
  EXPECT_EQ(in.held(sky::key::F), c.inside);
  EXPECT_EQ(in.pressed(sky::key::F), c.inside);
  EXPECT_TRUE(in.pointerPressed());  // a pointer press either way
}

// The far edges belong to the outside: x = 150 is 100 + 50 and y = 240 is 200 + 40, so both miss,
// while (149.9, 239.9) still hits. The corner (100, 200) itself is inside.
INSTANTIATE_TEST_SUITE_P(Points, VirtualKeyEdges,
                         ::testing::Values(VkCase{100, 200, true}, VkCase{149.9, 239.9, true},
                                           VkCase{125, 220, true}, VkCase{150, 220, false},
                                           VkCase{125, 240, false}, VkCase{99.9, 220, false},
                                           VkCase{125, 199.9, false}));

TEST(Input, SeveralTouchesHoldSeveralKeysAtOnce) {
  sky::Input in;
  in.addVirtualKey(0, 0, 100, 100, sky::key::A);
  in.addVirtualKey(200, 0, 100, 100, sky::key::D);
  touchDown(in, 1, 50, 50);
  touchDown(in, 2, 250, 50);
  in.latch();
  EXPECT_EQ(stateOf(in, sky::key::A), kPressed);
  EXPECT_EQ(stateOf(in, sky::key::D), kPressed);
  touchUp(in, 1);
  in.latch();
  EXPECT_EQ(stateOf(in, sky::key::A), kReleased);
  EXPECT_EQ(stateOf(in, sky::key::D), kHeld);
  // The pointer is held while any touch is down, yet reports the release of the first one, so held
  // and released can both be true after one latch.
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_TRUE(in.pointerReleased());
  touchUp(in, 2);
  in.latch();
  EXPECT_FALSE(in.pointerHeld());
}

// The key under a touch follows the touch's current position, not the place where it began. At x =
// 150 the touch is outside [0, 100), at x = 50 inside, so each crossing makes an edge without a
// new touch down or up.
TEST(Input, ATouchSlidingOntoOrOffAVirtualKeyPressesOrReleasesIt) {
  sky::Input in;
  in.addVirtualKey(0, 0, 100, 100, sky::key::W);
  touchDown(in, 4, 150, 50);
  in.latch();
  EXPECT_EQ(stateOf(in, sky::key::W), kIdle);
  touchMove(in, 4, 50, 50);
  in.latch();
  EXPECT_EQ(stateOf(in, sky::key::W), kPressed);
  touchMove(in, 4, 150, 50);
  in.latch();
  EXPECT_EQ(stateOf(in, sky::key::W), kReleased);
}

// The touch is already gone when the latch runs, so looking just at the touches still down would
// miss the key it hit.
TEST(Input, ATapOnAVirtualKeyWithinOneFramePressesIt) {
  sky::Input in;
  in.addVirtualKey(0, 0, 100, 100, sky::key::S);
  touchDown(in, 1, 10, 10);
  touchUp(in, 1);
  in.latch();
  EXPECT_TRUE(in.pressed(sky::key::S));
  EXPECT_FALSE(in.held(sky::key::S));
}

TEST(Input, ATouchStartIsAPointerPressAtItsPosition) {
  sky::Input in;
  touchDown(in, 3, 200, 120);
  in.latch();
  EXPECT_TRUE(in.pointerPressed());
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_FALSE(in.pointerReleased());
  EXPECT_EQ(in.pointerX(), 200);
  EXPECT_EQ(in.pointerY(), 120);
  // A move updates the position but is not a second press.
  touchMove(in, 3, 210, 125);
  in.latch();
  EXPECT_FALSE(in.pointerPressed());
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_EQ(in.pointerX(), 210);
  touchUp(in, 3);
  in.latch();
  EXPECT_TRUE(in.pointerReleased());
  EXPECT_FALSE(in.pointerHeld());
  touchUp(in, 3);  // a touch that is not down releases nothing
  in.latch();
  EXPECT_FALSE(in.pointerReleased());
}

using InputWorldTest = WorldTest;

// The room change is carried out by the step, so the room name is checked after it. A touch
// follows because the count alone would not show that the key still reacts.
TEST_F(InputWorldTest, VirtualKeysSurviveARoomChange) {
  world.input().addVirtualKey(0, 0, 50, 50, sky::key::H);
  world.gotoRoom("rmNext");
  world.step();
  ASSERT_EQ(world.roomName(), "rmNext");
  EXPECT_EQ(world.input().virtualKeyCount(), 1);
  world.input().push({RawKind::TouchDown, 0, 0, 10, 10});
  world.step();
  EXPECT_TRUE(world.input().pressed(sky::key::H));
}

// Step one logs the press and a held entry, step two another held entry, step three the release
// without a held entry, and step four nothing.
TEST_F(InputWorldTest, PointerHandlersSeePressHeldAndRelease) {
  Actor& a = make<Actor>("a");
  a.logHeld = true;
  world.input().push({RawKind::TouchDown, 0, 0, 10, 10});
  world.step();
  world.step();
  world.input().push({RawKind::TouchUp, 0, 0});
  world.step();
  world.step();
  EXPECT_THAT(journalWith("pointer"), ElementsAre("a pointer press", "a pointer held", "a pointer held",
                                                  "a pointer release"));
}

// Both events arrive before the step, yet the held handler still runs once, between press and
// release. The second step must not add another held entry.
TEST_F(InputWorldTest, APressLetGoBeforeItsFirstStepIsHeldInThatStepOnly) {
  Actor& a = make<Actor>("a");
  a.logHeld = true;
  world.input().push({RawKind::TouchDown, 0, 0, 10, 10});
  world.input().push({RawKind::TouchUp, 0, 0});
  world.step();
  world.step();
  EXPECT_THAT(journalWith("pointer"), ElementsAre("a pointer press", "a pointer held", "a pointer release"));
}

// Unlike a key, the pointer counts as held in the step of a quick click, so handlers that act on
// held still see it once.
TEST(Input, AQuickClickIsPressedHeldAndReleasedInOneStepAndThenNothing) {
  sky::Input in;
  touchDown(in, 0, 300, 200);
  touchUp(in, 0);
  in.latch();
  EXPECT_TRUE(in.pointerPressed());
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_TRUE(in.pointerReleased());
  EXPECT_EQ(in.pointerX(), 300);
  EXPECT_EQ(in.pointerY(), 200);
  in.latch();
  EXPECT_FALSE(in.pointerPressed());
  EXPECT_FALSE(in.pointerHeld());
  EXPECT_FALSE(in.pointerReleased());
}

TEST(Input, AQuickTapOnAVirtualKeyIsPressedAndReleasedButNeverHeld) {
  sky::Input in;
  in.addVirtualKey(0, 0, 100, 100, sky::key::F);
  touchDown(in, 1, 10, 10);
  touchUp(in, 1);
  in.latch();
  // Pressed and released without held matches none of the four named states. The extra parentheses
  // keep the macro from splitting the braces at their commas.
  EXPECT_EQ(stateOf(in, sky::key::F), (KeyState{true, false, true}));
}

}  // namespace
}  // namespace skytest
