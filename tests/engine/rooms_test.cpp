// Entering rooms and changing rooms.
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/fixture.h"

namespace skytest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using RoomsTest = WorldTest;

// Drives room changes through the world and reads the result from the journal, the instance list
// and the world's state. gotoRoom only files a request. The next step still runs for the old room,
// then calls its room-end handlers, creates the new instances with their create handlers, and runs
// the creation code last. The tests therefore request, step and then look, and they clear the
// journal first when they compare all of it.
TEST_F(RoomsTest, RoomInstancesAreCreatedInRoomOrderThenTheCreationCodeRuns) {
  journal().clear();
  world.gotoRoom("rmOrdered");
  world.step();
  ASSERT_EQ(world.roomName(), "rmOrdered");
  // The creation code sees every instance; create handlers ran in room order before it.
  EXPECT_THAT(journal(), ElementsAre("objActor@10 create", "objActor@30 create", "rmOrdered code actors=2 walls=1"));
  // Only the actors write a create line, so the order of all five instances is read from the
  // instance list.
  std::vector<std::string> order;
  for (sky::Instance* i : world.instances()) order.push_back(labelOf(*i));
  EXPECT_THAT(order, ElementsAre("objActor@10", "objWall@20", "objActor@30", "objPlain@40", "objLopsided@50"));
  // Room data can override the sprite and the scale.
  const sky::Instance* lop = world.instances().back();
  EXPECT_EQ(lop->sprite, spriteId("sBox"));
  EXPECT_EQ(lop->xscale, -1);
  EXPECT_EQ(world.roomWidth(), 800);
  EXPECT_EQ(world.roomHeight(), 600);
  EXPECT_TRUE(world.view().enabled);
  EXPECT_EQ(world.view().width, 320);
}

TEST_F(RoomsTest, TheChangeHappensAtTheEndOfTheStepAndTheFirstRequestWins) {
  make<Actor>("a");
  make<Actor>("b");
  // Both actors ask for a different room in the same step. Actor a steps first, so rmNext is kept
  // and b's request for rmOrdered is dropped. The room name noted by b shows that a's request has
  // not changed the room yet.
  Actor::stepHook = [this](Actor& self) {
    note(self.label + " steps in " + world.roomName());
    world.gotoRoom(self.label == "a" ? "rmNext" : "rmOrdered");
  };
  world.step();
  EXPECT_THAT(journalWith("steps in"), ElementsAre("a steps in rmEmpty", "b steps in rmEmpty"));
  EXPECT_EQ(world.roomName(), "rmNext");
  EXPECT_THAT(journalWith("code"), ElementsAre("rmNext code in rmNext"));
  EXPECT_THAT(world.events(), Contains("room rmNext"));
}

TEST_F(RoomsTest, AnUnknownRoomIsLoggedAndIgnored) {
  world.gotoRoom("rmNowhere");
  world.gotoRoom("rmNext");  // the unknown one did not count as the first request
  EXPECT_EQ(world.roomName(), "rmEmpty");
  world.step();
  EXPECT_EQ(world.roomName(), "rmNext");
  EXPECT_FALSE(world.hasRoom("rmNowhere"));
  EXPECT_TRUE(world.hasRoom("rmDice"));

  // Unlike gotoRoom, start throws for an unknown room. A second rig is used so that the fixture's
  // world is left as it is.
  Rig other;
  EXPECT_THROW(other.world.start("rmNowhere"), std::invalid_argument);
}

TEST_F(RoomsTest, AChangeDestroysEveryInstanceWithoutRunningTheirHandlers) {
  Actor& a = make<Actor>("a");
  make<Painter>("painter");
  Wall& parked = make<Wall>("parked");
  world.deactivateAllExcept(a);  // inactive instances go too
  // The refs look the instances up by id and give null once these are gone. The plain references a
  // and parked must not be used after the step that changes the room.
  sky::Ref<Actor> ref(&world, a.id());
  sky::Ref<Wall> wallRef(&world, parked.id());
  // The changing step would count this down to 1, so a surviving timer would fire in the very next
  // step. The three steps at the end would show it.
  a.setTimer(0, 2);
  world.gotoRoom("rmNext");
  // Drops the create lines, so the comparison below covers just the step that changes the room.
  journal().clear();
  world.step();
  // Only the room-end handler runs for the old instances (the painter has one).
  EXPECT_THAT(journal(), ElementsAre("a step", "painter room end", "rmNext code in rmNext"));
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(wallRef.get(), nullptr);
  ASSERT_EQ(world.instances().size(), 1u);
  EXPECT_EQ(labelOf(*world.instances()[0]), "objPlain@5");
  journal().clear();
  steps(3);  // the old actor's timer is gone with it
  EXPECT_TRUE(journal().empty());
}

TEST_F(RoomsTest, NewRoomInstancesStartWithTheNextStep) {
  world.gotoRoom("rmOrdered");
  journal().clear();
  world.step();
  // The step handlers of this step ran before the new room was built, so the new actors have been
  // created but have not stepped.
  EXPECT_TRUE(journalWith(" step").empty());
  journal().clear();
  world.step();
  EXPECT_THAT(journalWith(" step"), ElementsAre("objActor@10 step", "objActor@30 step"));
}

TEST_F(RoomsTest, AChangeRemovesParticlesAndTypesButKeepsSoundsSurfacesKeysHudAndGlobals) {
  world.particles().createSystem(1, -1, 0);
  world.particles().explosion(10, 10, 5, sky::kRed);
  const int type = world.particles().createType({});
  world.audio().play(soundId("sndMusic"), 1, true);
  const int surface = world.createSurface(32, 32);
  world.input().addVirtualKey(0, 0, 10, 10, sky::key::A);
  world.setHudSize(800, 450);
  world.globals()["score"] = 12;
  // Forgets the call that started the music, so an empty list later proves that the room change
  // itself made no audio call.
  audio.calls.clear();

  world.gotoRoom("rmNext");
  world.step();
  ASSERT_EQ(world.roomName(), "rmNext");
  EXPECT_FALSE(world.particles().systemExists(1));
  EXPECT_TRUE(world.particles().explosions().empty());
  EXPECT_TRUE(world.particles().systems().empty());
  EXPECT_FALSE(world.particles().typeExists(type));  // types end with their room
  EXPECT_TRUE(world.audio().isPlaying(soundId("sndMusic")));
  EXPECT_TRUE(audio.calls.empty());  // nothing stopped
  EXPECT_TRUE(world.surfaceExists(surface));
  EXPECT_EQ(world.input().virtualKeyCount(), 1);
  EXPECT_EQ(world.hudWidth(), 800);
  EXPECT_EQ(world.hudHeight(), 450);
  EXPECT_EQ(world.globals().at("score"), 12);
}

TEST_F(RoomsTest, EveryInstanceHearsTheRoomEndActiveOrNot) {
  make<Painter>("awake");
  make<Painter>("asleep");
  world.deactivateObject(sky::ObjectOf<Painter>::index);
  world.activateObject(sky::ObjectOf<Painter>::index);
  // Leaves "awake" active and "asleep" inactive. Both must still hear the room end, in the order
  // they were made.
  world.deactivateAllExcept(*world.instances()[0]);
  journal().clear();
  // The world is already in rmEmpty, but a request for the current room counts as a full change
  // and ends the room.
  world.gotoRoom("rmEmpty");
  EXPECT_THAT(journalWith("room end"), ::testing::IsEmpty());  // not before the end of the step
  world.step();
  EXPECT_THAT(journalWith("room end"), ElementsAre("awake room end", "asleep room end"));
}

TEST_F(RoomsTest, ParticleTypesEndWithTheirRoom) {
  world.particles().createType(sky::ParticleType{});
  world.gotoRoom("rmEmpty");
  world.step();
  EXPECT_EQ(world.particles().typeCount(), 0);
}

TEST_F(RoomsTest, CreationCodeCanCreateInstancesAndRequestAnotherRoom) {
  creationHook() = [](sky::World& w) {
    // The name check keeps the hook from acting again when rmOrdered is entered.
    if (w.roomName() == "rmNext") {
      w.create<Wall>(1, 1);
      w.gotoRoom("rmOrdered");
    }
  };
  world.gotoRoom("rmNext");
  world.step();
  // The request made by the creation code does not cut the current change short: rmNext is fully
  // entered and lasts until the next step ends. Its own data holds no wall, so the one counted
  // below comes from the hook.
  EXPECT_EQ(world.roomName(), "rmNext");
  EXPECT_EQ(world.count<Wall>(), 1);
  world.step();  // the request from the creation code is served at the end of this step
  EXPECT_EQ(world.roomName(), "rmOrdered");
}

TEST_F(RoomsTest, GoingToTheSameRoomRestartsIt) {
  world.gotoRoom("rmOrdered");
  world.step();
  Actor* first = world.first<Actor>();
  first->counter = 5;
  // The id is copied because the pointer is no longer valid once the room restarts.
  const int oldId = first->id();
  world.gotoRoom("rmOrdered");
  world.step();
  ASSERT_NE(world.first<Actor>(), nullptr);
  EXPECT_NE(world.first<Actor>()->id(), oldId);
  EXPECT_EQ(world.first<Actor>()->counter, 0);
  // Two actors are the room's own number. Four would mean that the old ones had survived the
  // restart.
  EXPECT_EQ(world.count<Actor>(), 2);
}

}  // namespace
}  // namespace skytest
