// Trace lines: one JSON object per step.
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/fixture.h"
#include "engine/trace.h"

namespace skytest {
namespace {

using nlohmann::json;
using TraceTest = WorldTest;

// Runs one step with known values and checks how each shows up in the line. The position moves by
// the speeds within that step, so x is 12.5 + 0.5 = 13 and y is 30 - 1 = 29, and the first
// finished step carries the number 0.
TEST_F(TraceTest, ALineIsJsonWithTheRoomTheViewAndEveryInstance) {
  Actor& a = make<Actor>("a", 12.5, 30);
  a.counter = 7;
  a.hspeed = 0.5;
  a.vspeed = -1;
  a.xscale = -1;
  a.alpha = 1.8;
  a.frameSpeed = 0.5;
  // One step takes one off the count, so the line shows 4 under the key "3". The timer's number
  // becomes a string because JSON keys are strings.
  a.setTimer(3, 5);
  Actor::stepHook = [this](Actor&) { world.audio().play(soundId("sndHit"), 1, false); };
  world.step();

  const std::string line = sky::TraceWriter::line(world, world.stepNumber(), {});
  // A reader splits the trace at line ends, so a newline inside the object would cut it in two.
  EXPECT_EQ(line.find('\n'), std::string::npos);
  json j = json::parse(line);
  EXPECT_EQ(j["step"], 0);
  EXPECT_EQ(j["room"], "rmEmpty");
  const json& v = j["view1"];
  for (const char* k : {"left", "top", "width", "height"}) EXPECT_TRUE(v[k].is_number()) << k;
  EXPECT_TRUE(v["follow"].is_null());
  // A fatal check, since indexing a const json array past its end is undefined.
  ASSERT_EQ(j["instances"].size(), 1u);
  const json& i = j["instances"][0];
  EXPECT_EQ(i["object"], "objActor");
  EXPECT_EQ(i["id"], a.id());
  EXPECT_EQ(i["x"], 13);
  EXPECT_EQ(i["y"], 29);
  EXPECT_EQ(i["hspeed"], 0.5);
  EXPECT_EQ(i["vspeed"], -1);
  EXPECT_EQ(i["sprite"], "sBox");
  EXPECT_EQ(i["frame"], 0.5);
  EXPECT_EQ(i["xscale"], -1);
  EXPECT_EQ(i["alpha"], 1.8);
  EXPECT_EQ(i["visible"], true);
  EXPECT_EQ(i["active"], true);
  EXPECT_EQ(i["timers"], json({{"3", 4}}));
  EXPECT_EQ(i["vars"], json({{"counter", 7}}));
  EXPECT_THAT(j["events"].get<std::vector<std::string>>(), ::testing::Contains("play sndHit"));
}

TEST_F(TraceTest, TheFirstLineHoldsWhatHappenedBeforeTheFirstStep) {
  // The fixture's world entered rmEmpty before any step; a sound played then
  // belongs to the first line as well.
  world.audio().play(soundId("sndHit"), 1, false);
  // Each call advances the world by one step before it builds the line, so two calls give the
  // events of two successive steps.
  auto eventsOfStep = [&] {
    world.step();
    return json::parse(sky::TraceWriter::line(world, world.stepNumber(), {}))["events"]
        .get<std::vector<std::string>>();
  };
  EXPECT_THAT(eventsOfStep(), ::testing::IsSupersetOf({"room rmEmpty", "play sndHit"}));
  EXPECT_THAT(eventsOfStep(), ::testing::Not(::testing::Contains("room rmEmpty")));
}

// Deactivating a wall leaves it in the list, marked inactive, and all five instances stay counted.
// An instance with no timers set gives an empty object rather than null.
TEST_F(TraceTest, TheViewNamesTheFollowedObjectAndInactiveInstancesAreListed) {
  world.gotoRoom("rmOrdered");
  world.step();
  world.deactivateObject<Wall>();
  world.step();
  // The step number in the line is the one passed in.
  json j = json::parse(sky::TraceWriter::line(world, 1, {}));
  EXPECT_EQ(j["step"], 1);
  EXPECT_EQ(j["room"], "rmOrdered");
  EXPECT_EQ(j["view1"]["follow"], "objActor");
  EXPECT_EQ(j["view1"]["width"], 320);
  ASSERT_EQ(j["instances"].size(), 5u);
  EXPECT_EQ(j["instances"][1]["object"], "objWall");
  EXPECT_EQ(j["instances"][1]["active"], false);
  EXPECT_EQ(j["instances"][0]["timers"], json::object());
}

// The filter picks by object name but keeps the instances in the order they were made: wall,
// plain, wall, not the order of the names given to limitTo.
TEST_F(TraceTest, LimitToListsOnlyThoseObjects) {
  make<Actor>("a");
  make<Wall>("w1", 1, 0);
  make<Plain>("p");
  make<Wall>("w2", 2, 0);
  std::ostringstream out;
  sky::TraceWriter writer(out);
  writer.limitTo({"objWall", "objPlain"});
  world.step();
  writer.write(world, 0);
  world.step();
  writer.write(world, 1);
  std::istringstream lines(out.str());
  std::string line;
  int n = 0;
  // n is both the step expected on this line and the count of lines, so the check after the loop
  // catches a missing or an extra record.
  while (std::getline(lines, line)) {
    json j = json::parse(line);
    EXPECT_EQ(j["step"], n);
    std::vector<std::string> objects;
    for (const json& i : j["instances"]) objects.push_back(i["object"]);
    EXPECT_THAT(objects, ::testing::ElementsAre("objWall", "objPlain", "objWall"));
    ++n;
  }
  EXPECT_EQ(n, 2);
}

// The line is built with no step after destroy(), so the wall must drop out at once and not at the
// next step.
TEST_F(TraceTest, DestroyedInstancesAreNotListed) {
  make<Actor>("a");
  Wall& w = make<Wall>("w");
  w.destroy();
  json j = json::parse(sky::TraceWriter::line(world, 0, {}));
  ASSERT_EQ(j["instances"].size(), 1u);
  EXPECT_EQ(j["instances"][0]["object"], "objActor");
}

}  // namespace
}  // namespace skytest
