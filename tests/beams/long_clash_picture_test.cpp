// A beam clash held locked for a minute piles hundreds of trail segments on
// the spot where the beams meet. Drawn in SDL's software renderer (the
// renderer of the headless screenshots), its frame leaves out the draws of
// the pile that cannot change the picture, and is the same picture, pixel
// for pixel, as the frame with every draw made: under the fight's own clash
// camera and under a close-up of the pile.
#include <cstring>

#include "beam_fight.h"
#include "core/projectiles.h"
#include "platform/sdl/software_target.h"

namespace skybeams {
namespace {

constexpr int kOneMinute = 60 * sky::kRoomSpeed;
constexpr int kPushEvery = 8;  // V presses of 8 px against the creep of 1 px a step

class LongClashPicture : public BeamFight {
 protected:
  LongClashPicture() : target(1280, 720, GameHarness::assets(), SKYDUEL_BUILD_ASSETS) {}

  void holdTheClash(int steps) {
    for (int i = 0; i < steps; i += kPushEvery) {
      h.down(sky::key::V);
      h.step();
      h.up(sky::key::V);
      h.step(kPushEvery - 1);
    }
  }
  int segments() {
    int n = 0;
    for (sky::Instance* i : h.world().instances()) n += dynamic_cast<sky::core::TrailSegment*>(i) != nullptr;
    return n;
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

TEST_F(LongClashPicture, IsTheSamePictureWithTheUnchangingDrawsLeftOut) {
  ASSERT_TRUE(lockClash(sky::key::V));
  holdTheClash(kOneMinute);
  ASSERT_EQ(player().clash, 1);
  ASSERT_GT(segments(), 400);
  h.world().setCanvas(target.canvas());
  sky::View& v = h.world().view();
  const sky::Instance* pile = find("objAura");
  ASSERT_NE(pile, nullptr);
  const sky::View clashCamera = v;
  sky::View closeUp = v;
  closeUp.width = 100;
  closeUp.height = 175;
  closeUp.left = pile->x - closeUp.width / 2;
  closeUp.top = pile->y - closeUp.height / 2;
  for (const sky::View& camera : {clashCamera, closeUp}) {
    v = camera;
    const long before = h.world().repeatedDraws().dropped();
    const std::vector<std::uint32_t> leftOut = frame(true);
    EXPECT_GT(h.world().repeatedDraws().dropped() - before, 300);
    EXPECT_TRUE(leftOut == frame(false));
  }
}

}  // namespace
}  // namespace skybeams
