// The order of the phases of a step, and when newcomers join in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/fixture.h"

namespace skytest {
namespace {

using ::testing::ElementsAre;
using StepTest = WorldTest;

// Pins down the order of work inside one step and the step in which a new or woken instance starts
// to take part. Input pushed here waits in the world until the next step handles it. The Actor
// hooks are shared by all actors, so a hook meant for one of them checks the label or the step
// number. Handlers write to the journal as they run, which makes the order of its lines the order
// of the phases.
void pressKey(sky::World& w, int code) { w.input().push({sky::RawKind::KeyDown, code}); }

TEST_F(StepTest, PhasesRunTimersKeysStepMotionCollisionsThenViewFollow) {
  Actor& p = make<Actor>("p", 0, 50);
  make<Wall>("wall", 20, 50);
  p.setTimer(0, 1);
  pressKey(world, sky::key::Enter);
  sky::View& v = world.view();
  v.enabled = true;
  v.left = -1000;
  v.width = 100;
  v.height = 100;
  v.hborder = 50;  // half the width: the view centres on the followed point
  v.followObject = sky::ObjectOf<Actor>::index;

  // The counter is handed from phase to phase: the timer sets 1, the key press must see 1 and sets
  // 2, and the step handler must see 2. A swapped phase would show a wrong number in the journal.
  Actor::timerHook = [](Actor& a, int) { a.counter = 1; };
  Actor::pressHook = [](Actor& a, int) {
    note(a.label + " saw counter " + std::to_string(static_cast<int>(a.counter)));
    a.counter = 2;
  };
  Actor::stepHook = [](Actor& a) {
    note(a.label + " step sees counter " + std::to_string(static_cast<int>(a.counter)) + " at x=" +
         std::to_string(static_cast<int>(a.x)));
    a.hspeed = 20;  // motion after the step moves it onto the wall
  };
  Actor::collideHook = [](Actor& a, sky::Instance&) {
    // The view's left edge is noted here to show that it has not moved yet: it must still be -1000
    // during the collision.
    note(a.label + " collides at x=" + std::to_string(static_cast<int>(a.x)) + " view left=" +
         std::to_string(static_cast<int>(a.world().view().left)));
    a.x = 300;  // the view follows where the collision left it
  };
  world.step();
  EXPECT_THAT(journalWith("p "),
              ElementsAre("p timer 0", "p press Enter", "p saw counter 1", "p step", "p step sees counter 2 at x=0",
                          "p hits wall", "p collides at x=20 view left=-1000"));
  // The view is 100 wide and centred on x = 300, so its left edge is 300 - 50 = 250. Following
  // before the collision would have used x = 20 instead.
  EXPECT_EQ(world.view().left, 250);
}

TEST_F(StepTest, AnInstanceCreatedByAStepHandlerStepsFromTheNextStep) {
  make<Actor>("parent");
  Actor::stepHook = [this](Actor& a) {
    // The child runs this same hook, so the label is checked. The step number keeps the parent
    // from making another child in the second step.
    if (a.label == "parent" && world.stepNumber() == 0) {
      note("parent spawns");
      make<Actor>("child");
    }
  };
  journal().clear();
  world.step();
  // The create handler runs before make has given the label, so the child appears under its object
  // name and position.
  EXPECT_THAT(journal(), ElementsAre("parent step", "parent spawns", "objActor@0 create"));
  journal().clear();
  world.step();
  EXPECT_THAT(journal(), ElementsAre("parent step", "child step"));
}

TEST_F(StepTest, AnInstanceCreatedByATimerHandlerGetsNoKeysOrStepThatStep) {
  Actor& parent = make<Actor>("parent");
  parent.setTimer(0, 1);
  // With logHeld on, a held key reaching the child in its first step would be written down, so the
  // empty journal below really rules that out.
  Actor::timerHook = [this](Actor&, int) { make<Actor>("child").logHeld = true; };
  pressKey(world, sky::key::A);
  world.step();
  EXPECT_TRUE(journalWith("child").empty()) << journalWith("child").size();
  world.step();  // A is still held
  // The press belonged to the step before, so the child gets only the held event for the same key.
  EXPECT_THAT(journalWith("child"), ElementsAre("child held A", "child step"));
}

TEST_F(StepTest, AnOverlayCreatedOnAKeyPressDoesNotSeeThatPress) {
  make<Actor>("menu");
  Actor::pressHook = [this](Actor& a, int code) {
    if (a.label == "menu" && code == sky::key::Escape) make<Actor>("overlay");
  };
  pressKey(world, sky::key::Escape);
  world.step();
  EXPECT_THAT(journalWith(" press "), ElementsAre("menu press Escape"));
  // The key has to go up, with a step to handle it, before pushing it down again counts as a new
  // press.
  world.input().push({sky::RawKind::KeyUp, sky::key::Escape});
  world.step();
  pressKey(world, sky::key::Escape);
  world.step();  // pressed again later: now both see it
  EXPECT_THAT(journalWith(" press "), ElementsAre("menu press Escape", "menu press Escape", "overlay press Escape"));
}

TEST_F(StepTest, AnInstanceCreatedByAPointerPressDoesNotSeeThatPointer) {
  make<Actor>("button");
  Actor::pointerHook = [this](Actor& a) {
    if (a.label == "button") make<Actor>("popup").logHeld = true;
  };
  world.input().push({sky::RawKind::TouchDown, 0, 0, 10, 10});
  world.step();
  EXPECT_TRUE(journalWith("popup pointer").empty());
  world.step();
  // The touch is still down but no longer new, so the popup sees it as held and gets no press.
  EXPECT_THAT(journalWith("popup pointer"), ElementsAre("popup pointer held"));
}

TEST_F(StepTest, AnInstanceReactivatedDuringAStepJoinsInTheNextStep) {
  Actor& waker = make<Actor>("waker");
  Actor& sleeper = make<Actor>("sleeper");  // later in the order than the waker
  world.deactivateAllExcept(waker);
  sleeper.setTimer(0, 1);  // counts only while active
  waker.setTimer(0, 2);
  Actor::timerHook = [this](Actor& a, int) {
    if (a.label == "waker") world.activateAll();
  };
  world.step();
  // The sleeper comes after the waker in the order, so it would get this press and a step if it
  // joined at once. The journal must show neither.
  world.input().push({sky::RawKind::KeyDown, sky::key::D});
  journal().clear();
  world.step();  // the waker's timer wakes the sleeper in the timer phase
  EXPECT_THAT(journal(), ElementsAre("waker timer 0", "waker press D", "waker step"));
  journal().clear();
  world.step();
  // The sleeper's count of 1 stood still while it slept and runs out now. Its line comes first
  // because the timers of all instances run before any step handler.
  EXPECT_THAT(journal(), ElementsAre("sleeper timer 0", "waker step", "sleeper step"));
}

TEST_F(StepTest, KeyEventsComeHeldThenPressedThenReleasedInAscendingCodes) {
  Actor& a = make<Actor>("a");
  a.logHeld = true;
  // W is pushed before A, yet A has the lower code and is reported first in both the held and the
  // press events.
  pressKey(world, sky::key::W);
  pressKey(world, sky::key::A);
  world.step();
  world.input().push({sky::RawKind::KeyUp, sky::key::W});
  world.step();
  // A new press also counts as held in its first step. In the second step W is released and gives
  // no held event, while A still does.
  EXPECT_THAT(journalWith("a "), ElementsAre("a held A", "a held W", "a press A", "a press W", "a step",
                                             "a held A", "a release W", "a step"));
}

}  // namespace
}  // namespace skytest
