/*
 * Writes one of three framings into the view, chosen by the clash flag and then by the gap; fields
 * that a framing does not set keep the values they had.
 */
#include "fight_camera.h"

#include "engine/compare.h"

namespace sky::core {

namespace {
void nearBand(View& v, const FightCameraDef& c, const CameraInput& in) {
  v.height = c.nearHeightPerGap * in.d + c.nearHeight;
  v.width = c.nearWidthPerGap * in.d + c.nearWidth;
  v.left = (in.x + in.ox) / 2 - v.width / 2;
  v.top = (in.y + in.oy) / 2 - v.height / 2;
}

void farBand(View& v, const FightCameraDef& c, const CameraInput& in) {
  v.followObject = in.follow;
  v.left = in.ox;
  v.top = in.y;
  v.height = c.farHeight;
  v.width = c.farWidth;
  v.hborder = c.farHBorder;
  v.vborder = c.farVBorder;
}

void clashCamera(View& v, const FightCameraDef& c, const CameraInput& in, double& shake,
                 Random& rng) {
  v.height = c.clashHeightPerGap * in.d + c.clashHeight;
  v.width = c.clashWidthPerGap * in.d;
  // Jitters the position already in the view, so a clash does not recentre on the fighters.
  v.left += rng.real(-shake, shake);
  v.top += rng.real(-shake, shake);
  shake += c.shakeStep;
  // With the defaults the amplitude runs 0.9, 1.8, 2.7, 3.6, 4.5, and 5.4 falls back to 0.9.
  if (ge(shake, c.shakeLimit)) shake = c.shakeStep;
}
}  // namespace

void placeFightCamera(View& view, const FightCameraDef& def, const CameraInput& in,
                      double& shake, Random& rng) {
  if (eq(in.d, def.band)) return;  // exactly on the band: keep last step's camera
  if (in.clash)
    clashCamera(view, def, in, shake, rng);
  else if (lt(in.d, def.band))
    nearBand(view, def, in);
  else
    farBand(view, def, in);
}

}  // namespace sky::core
