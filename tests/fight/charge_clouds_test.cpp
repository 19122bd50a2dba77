// The five charge clouds and the forms of later stages that reuse them, run
// beside stand-in forms.
#include "stages/stage02/stage02_objects.h"
#include "stages/stage03/stage03_objects.h"
#include "stages/stage04/stage04_objects.h"
#include "stages/stage05/stage05_objects.h"
#include "stages/stage06/stage06_objects.h"
#include "stages/stage08/stage08_objects.h"
#include "stand_in_world.h"

namespace skyfight {
namespace {

using sky::stage02::kObjImrelLyr;
using sky::stage03::kObjDakroDov;
using sky::stage04::kObjDakroLyr;
using sky::stage05::kObjDakroLyrn;
using sky::stage06::kObjZorvannLyr;
using sky::stage08::kObjImrel2;

struct CloudCase {
  const char* form;
  sky::ObjectId formIndex;
  sky::ObjectId cloud;
  int chargeState;
  int system;
  double left, top, right, bottom;  // the region around the form
};

// Every form but stage 1's, alone in its room. The indices the text gives
// are literals; the others are whatever the stages register their forms under.
const CloudCase kCases[] = {
    {"objDakroDov", kObjDakroDov, 21, 78, 5, -35, -80, 35, 20},
    {"objImrelLyr", kObjImrelLyr, 22, 49, 6, -35, -40, 35, 35},
    {"objImrel2", kObjImrel2, 22, 224, 6, -35, -40, 35, 35},
    {"objDakroLyr", kObjDakroLyr, 23, 107, 7, -35, -40, 35, 35},
    {"objDakroLyr2", 197, 23, 253, 7, -35, -40, 35, 35},
    {"objDakroLyrn", kObjDakroLyrn, 24, 137, 8, -35, -40, 35, 35},
    {"objDakroLyrn2", 204, 24, 284, 8, -35, -40, 35, 35},
    {"objZorvannLyr", kObjZorvannLyr, 25, 166, 12, -35, -110, 35, 30},
    {"objZorvannLyr2", 240, 25, 384, 12, -35, -40, 35, 35},
};

class FightChargeClouds : public ::testing::Test {
 protected:
  // The five cloud objects the stages register, under indices 21 to 25.
  static void registerClouds(StandInWorld& stage) {
    for (const char* cloud : {"objParticulasCarga", "objParticulasImrelCarga", "objParticulasDakroLyrCarga",
                              "objParticulasDakroLyrnCarga", "objParticulasZorvannLyrCarga"})
      stage.copyObject(cloud);
  }
};

TEST_F(FightChargeClouds, EachFormGetsItsCloudItsRegionAndItsSystemNumber) {
  for (const CloudCase& c : kCases) {
    StandInWorld stage;
    registerClouds(stage);
    sky::registerObject<StandInFighter>({.name = c.form, .index = c.formIndex}, stage.objects);
    sky::World& w = stage.start();
    auto& form = stage.make<StandInFighter>(c.formIndex, 900, 700);
    form.state = c.chargeState;
    w.create(c.cloud, 10, 10);  // the cloud's own position plays no part
    w.step();
    ASSERT_TRUE(w.particles().systemExists(c.system)) << c.form;
    const sky::Emitter& e = w.particles().system(c.system)->emitters.at(0);
    EXPECT_DOUBLE_EQ(e.region.left, 900 + c.left) << c.form;
    EXPECT_DOUBLE_EQ(e.region.top, 700 + c.top) << c.form;
    EXPECT_DOUBLE_EQ(e.region.right, 900 + c.right) << c.form;
    EXPECT_DOUBLE_EQ(e.region.bottom, 700 + c.bottom) << c.form;
    EXPECT_EQ(w.count(c.cloud), 1) << c.form;
    form.state = c.chargeState + 1;
    w.step();
    EXPECT_EQ(w.count(c.cloud), 0) << c.form;
    EXPECT_FALSE(w.particles().systemExists(c.system)) << c.form;
    EXPECT_EQ(w.particles().typeCount(), 0) << c.form;
  }
}

TEST_F(FightChargeClouds, TheFirstFormWinsWhenBothAreThere) {
  StandInWorld stage;
  registerClouds(stage);
  sky::registerObject<StandInFighter>({.name = "objZorvannLyr", .index = kObjZorvannLyr}, stage.objects);
  sky::registerObject<StandInFighter>({.name = "objZorvannLyr2", .index = 240}, stage.objects);
  sky::World& w = stage.start();
  auto& first = stage.make<StandInFighter>(kObjZorvannLyr, 500, 500);
  auto& second = stage.make<StandInFighter>(240, 2000, 900);
  first.state = 166;
  second.state = 384;
  w.create(25, 0, 0);
  const sky::Emitter& e = w.particles().system(12)->emitters.at(0);
  EXPECT_DOUBLE_EQ(e.region.left, 465);
  EXPECT_DOUBLE_EQ(e.region.top, 390);
  first.state = 0;  // the first form's state decides, whatever the second does
  w.step();
  EXPECT_EQ(w.count(25), 0);
}

TEST_F(FightChargeClouds, ACloudWithNoFormInTheRoomEndsAtOnce) {
  StandInWorld stage;
  registerClouds(stage);
  sky::World& w = stage.start();
  w.create(21, 0, 0);
  EXPECT_EQ(w.count(21), 0);
  EXPECT_FALSE(w.particles().systemExists(5));
}

}  // namespace
}  // namespace skyfight
