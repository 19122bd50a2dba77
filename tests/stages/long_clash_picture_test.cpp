// A beam clash held locked for a minute piles hundreds of trail segments on
// the spot where the beams meet. Drawn in SDL's software renderer (the
// renderer of the headless screenshots), its frame leaves out the draws of
// the pile that cannot change the picture, and is the same picture, pixel
// for pixel, as the frame with every draw made: under the fight's own clash
// camera and under a close-up of the pile.
#include <cmath>
#include <cstring>

#include "core/projectiles.h"
#include "platform/sdl/software_target.h"
#include "stage_fight.h"

namespace skystages {
namespace {

constexpr int kOneMinute = 60 * sky::kRoomSpeed;
constexpr double kFullCharge = 100;
constexpr double kOpponentBeamCharge = 98;  // it fires in its next step
constexpr int kStepsToLock = 40;

class LongClashPicture : public StageFight {
 protected:
  LongClashPicture() : target(1280, 720, GameHarness::assets(), SKYDUEL_BUILD_ASSETS) {}

  // The form's beam and the opponent's fired in the same step; true once they lock.
  bool lockBeams() {
    quietFight();
    h.down(key::V);
    for (int i = 0; i < 100 && form().specialPower < kFullCharge; ++i) h.step();
    h.up(key::V);
    opponent().state = ops().special1;
    opponent().specialPower = kOpponentBeamCharge;
    for (int i = 0; i < kStepsToLock && form().clash == 0; ++i) h.step();
    return form().clash == 1;
  }
  // V pressed as often as its push makes up for the creep.
  void holdTheClash(int steps) {
    const int every = std::max(1, static_cast<int>(std::lround(formRow().beamPush / opponentRow().clashCreep)));
    for (int i = 0; i < steps && form().clash == 1; i += every) {
      h.down(key::V);
      h.step();
      h.up(key::V);
      h.step(every - 1);
    }
  }
  const sky::Instance* aSegment() {
    for (sky::Instance* i : h.world().instances())
      if (dynamic_cast<sky::core::TrailSegment*>(i)) return i;
    return nullptr;
  }
  // The frame as ARGB pixels, drawn with the repeated draws left out or not.
  std::vector<std::uint32_t> frame(bool leftOut) {
    h.world().repeatedDraws().setActive(leftOut);
    h.world().redraw();
    const SDL_Surface* s = target.surface();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y)
      std::memcpy(&pixels[static_cast<std::size_t>(y) * s->w], static_cast<const char*>(s->pixels) + y * s->pitch,
                  s->w * sizeof(std::uint32_t));
    return pixels;
  }

  sky::sdl::SoftwareTarget target;
};

TEST_P(LongClashPicture, IsTheSamePictureWithTheUnchangingDrawsLeftOut) {
  if (!lockBeams()) GTEST_SKIP() << "its beams do not lock from a plain fire in the same step";
  holdTheClash(kOneMinute);
  ASSERT_EQ(form().clash, 1);
  const sky::Instance* pile = aSegment();
  if (!pile) GTEST_SKIP() << "its beams lock but lay no trail (neither its form's beams nor its opponent's have one)";
  h.world().setCanvas(target.canvas());
  sky::View& v = h.world().view();
  sky::View closeUp = v;
  closeUp.width = 100;
  closeUp.height = 175;
  closeUp.left = pile->x - closeUp.width / 2;
  closeUp.top = pile->y - closeUp.height / 2;
  for (const sky::View& camera : {v, closeUp}) {
    v = camera;
    const std::vector<std::uint32_t> leftOut = frame(true);
    EXPECT_TRUE(leftOut == frame(false));
  }
  h.world().setCanvas(h.canvas);
}

SKY_BUILT_STAGES(LongClashPicture);

}  // namespace
}  // namespace skystages
