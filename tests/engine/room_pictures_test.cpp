// What the world tells the canvas when a room begins, and the gate that lets
// only some frames through to the canvas behind it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas_gate.h"
#include "fixture.h"

namespace skytest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Checks what the world sends to its canvas when a room starts, and which calls CanvasGate passes
// on. RoomCanvas stores each sprite list it receives, so it serves as the world's own canvas in
// the first test and as the canvas behind the gate in the others. The gate tests draw through the
// gate and then compare the kinds of op recorded behind it. Room lists are kept apart from those
// ops, so a beginRoom call adds nothing to kinds().
class RoomCanvas : public RecordingCanvas {
 public:
  void beginRoom(const std::vector<sky::SpriteId>& shown) override { rooms.push_back(shown); }
  std::vector<std::vector<sky::SpriteId>> rooms;
};

sky::RoomRegistry backdropRooms() {
  sky::RoomRegistry r;
  sky::RoomDef sky{.name = "rmSky", .width = 640, .height = 480, .backdropSprite = "sLopsided"};
  sky.instances = {{.object = "objPlain", .x = 5, .y = 5}, {.object = "objDice", .x = 50, .y = 5},
                   {.object = "objPlain", .x = 90, .y = 5}};
  // Hides the only objDice, so of the three instances just the two objPlain remain to be listed.
  // That is why the test expects sBox twice, next to the backdrop sprite: one entry per visible
  // instance, with no merging of duplicates.
  sky.creationCode = [](sky::World& w) { w.first<Dice>()->visible = false; };
  r.add(sky);
  r.add({.name = "rmBare", .width = 100, .height = 100});
  return r;
}

TEST(RoomPictures, ARoomNamesItsBackdropAndTheSpritesOfItsVisibleInstances) {
  resetFixture();
  RoomCanvas canvas;
  sky::RoomRegistry rooms = backdropRooms();
  sky::NullAudioBackend audio;
  sky::headless::HeadlessSystem system;
  sky::DesktopAds ads(system, sky::kRoomSpeed);
  sky::World world(fixtureAssets(), fixtureObjects(), rooms, sky::Platform{&canvas, &audio, &system, &ads}, 1);
  const sky::SpriteId lopsided = fixtureAssets().sprite("sLopsided"), box = fixtureAssets().sprite("sBox");
  world.start("rmSky");
  ASSERT_EQ(canvas.rooms.size(), 1u);
  // The hidden dice are left out; the creation code ran before the list was made.
  EXPECT_THAT(canvas.rooms[0], UnorderedElementsAre(lopsided, box, box));
  // The request is carried out by the step, so the second list can be checked only after it.
  world.gotoRoom("rmBare");
  world.step();
  ASSERT_EQ(canvas.rooms.size(), 2u);
  // A room with no backdrop and no instances still makes the call, with an empty list.
  EXPECT_THAT(canvas.rooms[1], IsEmpty());
}

// --- the gate ------------------------------------------------------------------------

class GateTest : public ::testing::Test {
 protected:
  std::vector<std::string> kinds() const {
    std::vector<std::string> k;
    for (const auto& op : behind.ops) k.push_back(op.kind);
    return k;
  }
  void drawEverything() {
    gate.beginFrame(64, 64, sky::kBlack);
    gate.setTransform(sky::Transform{});
    drawEachShape(gate);
    gate.endFrame();
  }
  // Must stay declared before the gate: members are built in this order, and the gate is built
  // from a reference to this canvas.
  RoomCanvas behind;
  sky::CanvasGate gate{behind};
};

TEST_F(GateTest, AnOpenGateLetsEverythingThrough) {
  drawEverything();
  EXPECT_THAT(kinds(), ElementsAre("begin", "transform", "sprite", "rect", "text", "point", "disc", "end"));
}

TEST_F(GateTest, AShutGateStopsScreenDrawingButNotSurfacesOrRooms) {
  gate.setOpen(false);
  drawEverything();
  EXPECT_THAT(kinds(), IsEmpty());
  gate.beginRoom({3});
  EXPECT_THAT(behind.rooms, ElementsAre(ElementsAre(3)));
  // Even a shut gate has to create the real surface, so the id must be known both to the gate and
  // to the canvas behind it.
  int s = gate.createSurface(8, 8);
  ASSERT_GE(s, 0);
  EXPECT_TRUE(gate.surfaceExists(s));
  EXPECT_TRUE(behind.surfaceExists(s));
  // Drawing into a surface goes through, so a later frame shows it right.
  gate.setTarget(s);
  gate.sprite(sky::SpriteDraw{});
  gate.rect(0, 0, 1, 1, sky::kWhite, 1, false);
  gate.setTarget(-1);
  // The target is the screen again, so this sprite and the drawSurface after it are held back.
  // Only the two ops drawn into the surface are recorded.
  gate.sprite(sky::SpriteDraw{});
  gate.drawSurface(s, 0, 0, 1);
  EXPECT_THAT(kinds(), ElementsAre("sprite", "rect"));
  gate.freeSurface(s);
  EXPECT_FALSE(behind.surfaceExists(s));
}

TEST_F(GateTest, AFreedTargetSendsDrawingBackToTheScreen) {
  gate.setOpen(false);
  int s = gate.createSurface(8, 8);
  gate.setTarget(s);
  // The surface is freed while it is still the target. The gate must drop it as target, or the
  // next sprite would count as surface drawing and pass the shut gate.
  gate.freeSurface(s);
  gate.sprite(sky::SpriteDraw{});
  gate.setTarget(77);  // no such surface: nothing changes
  gate.sprite(sky::SpriteDraw{});
  EXPECT_THAT(kinds(), IsEmpty());
}

TEST_F(GateTest, OpeningAgainLetsTheNextFrameThrough) {
  gate.setOpen(false);
  drawEverything();
  // The frame drawn while the gate was shut is lost, not kept for later: only the begin and end of
  // the new frame arrive.
  gate.setOpen(true);
  gate.beginFrame(64, 64, sky::kBlack);
  gate.endFrame();
  EXPECT_THAT(kinds(), ElementsAre("begin", "end"));
}

}  // namespace
}  // namespace skytest
