// The touch controls: thirteen virtual keys and the pictures that show them.
#include <algorithm>

#include "fight_support.h"

namespace skyfight {
namespace {

// Presses a finger on points of the screen and checks which key codes the input reports, then
// checks that the pictures lie over those same keys. heldAt is the probe: it touches, steps,
// copies the held codes and lets go, so each call leaves no key down for the next. The pictures
// need startFight first, because the start banner hides them, while the keys work without it. The
// drawing tests also hand the world a log and read back the sprite calls of a frame.
class FightTouchControls : public StageOneFight {
 protected:
  // The key codes held while one finger lies on the point.
  std::vector<int> heldAt(double x, double y) {
    h.touchDown(5, x, y);
    h.step();
    std::vector<int> held = h.world().input().heldCodes();
    // The codes are copied before the release, and the extra step lets the release take effect;
    // without it this key could still count as held in the next probe.
    h.touchUp(5);
    h.step();
    return held;
  }
};

struct Key {
  const char* name;
  double left, top, width, height;
  int code;
};

// In the order objBotonPrueba adds them.
const Key kKeys[] = {
    {"punch", 1015, 522, 87, 87, 70},  {"up", 108, 432, 80, 80, 87},
    {"left", 32, 508, 80, 80, 65},     {"right", 192, 508, 80, 80, 68},
    {"down", 108, 592, 80, 80, 83},    {"kick", 1087, 437, 87, 87, 71},
    {"charge", 1160, 522, 87, 87, 72}, {"guard", 1087, 610, 87, 87, 74},
    {"pause", 600, 32, 96, 96, 19},    {"shoot", 1168, 328, 64, 64, 88},
    {"special1", 1073, 328, 64, 64, 67}, {"special2", 976, 328, 64, 64, 86},
    {"exit", 1193, 40, 64, 64, 27},
};

TEST_F(FightTouchControls, ThirteenKeysAreInForceFromTheRoomStart) {
  EXPECT_EQ(h.world().input().virtualKeyCount(), 13);
  EXPECT_EQ(h.count("objBotonPrueba"), 1);
}

// The probes sit half a pixel inside an edge, halfway along it, which keeps them out of the strips
// where two keys overlap. For kick the bottom probe is (1130.5, 523.5): punch ends at x 1102 and
// charge starts at 1160, so 71 is alone.
TEST_F(FightTouchControls, EveryKeyCoversExactlyItsRectangle) {
  for (const Key& k : kKeys) {
    const double right = k.left + k.width, bottom = k.top + k.height;
    const std::vector<int> just{k.code};
    EXPECT_EQ(heldAt(k.left + k.width / 2, k.top + k.height / 2), just) << k.name;
    EXPECT_EQ(heldAt(k.left + 0.5, k.top + k.height / 2), just) << k.name << " left edge";
    EXPECT_EQ(heldAt(right - 0.5, k.top + k.height / 2), just) << k.name << " right edge";
    EXPECT_EQ(heldAt(k.left + k.width / 2, bottom - 0.5), just) << k.name << " bottom edge";
  }
}

struct Spot {
  const char* what;
  double x, y;
  // Codes in ascending order, since vectors compare element by element: up and left give {65, 87}
  // although up is added first.
  std::vector<int> held;
};

// Punch spans x 1015 to 1102 and y 522 to 609, kick x 1087 to 1174 and y 437 to 524, so they share
// a strip 15 wide and 2 high. At y 523.5 both are held; at 524.5 kick has ended and 70 is left.
TEST_F(FightTouchControls, OverlapsPressBothKeysAndGapsPressNone) {
  const Spot spots[] = {
      {"centre of the direction cross", 150, 550, {}},
      {"punch and kick strip", 1090, 523, {70, 71}},
      {"punch and kick strip, right end", 1101.5, 523.5, {70, 71}},
      {"just below the punch and kick strip", 1090, 524.5, {70}},
      {"kick and charge strip", 1165, 523, {71, 72}},
      {"kick and charge strip, right end", 1173.5, 523.5, {71, 72}},
      {"up and left square", 110, 510, {65, 87}},
      {"up and left square, far corner", 111.5, 511.5, {65, 87}},
      {"middle of the screen", 640, 300, {}},
  };
  for (const Spot& s : spots) EXPECT_EQ(heldAt(s.x, s.y), s.held) << s.what;
}

TEST_F(FightTouchControls, KeysWorkWhileThePicturesAreHidden) {
  ASSERT_EQ(h.count("objAtacar"), 0);  // the start banner hides them
  EXPECT_EQ(heldAt(1015 + 40, 522 + 40), std::vector<int>{70});
}

TEST_F(FightTouchControls, AFreshArenaRoomDoesNotStackASecondSet) {
  h.world().gotoRoom("StageVesk1");
  h.step();
  EXPECT_EQ(h.count("objBotonPrueba"), 1);
  // A second set would make this 26.
  EXPECT_EQ(h.world().input().virtualKeyCount(), 13);
  EXPECT_EQ(heldAt(1015 + 40, 522 + 40), std::vector<int>{70});
}

TEST_F(FightTouchControls, ThePunchKeyPunchesOnceTheFightHasStarted) {
  startFight();
  // heldAt would not do here: it lets go and steps once more before the state could be read.
  h.touchDown(5, 1015 + 40, 522 + 40);
  h.step();
  EXPECT_EQ(player().state, 21);  // Attack1
}

struct Picture {
  const char* object;
  const char* sprite;
  double left, top, right, bottom;  // the key rectangle it covers
};

// Ten pictures serve thirteen keys, because objPad covers four: its left and top come from the
// left and up keys, its right edge is 192 + 80 = 272 and its bottom 592 + 80 = 672.
TEST_F(FightTouchControls, EachPictureCoversItsKey) {
  const Picture pictures[] = {
      {"objAtacar", "sAtacar", 1015, 522, 1102, 609},
      {"objPatear", "sPatear", 1087, 437, 1174, 524},
      {"objCargar", "sCargar", 1160, 522, 1247, 609},
      {"objDefender", "sDefender", 1087, 610, 1174, 697},
      {"objDisparo", "sDisparo", 1168, 328, 1232, 392},
      {"objEspecial1", "sEspecial1", 1073, 328, 1137, 392},
      {"objEspecial2", "sEspecial2", 976, 328, 1040, 392},
      {"objPausa", "sPausa", 600, 32, 696, 128},
      {"objSalir", "sSalir", 1193, 40, 1257, 104},
      {"objPad", "sPad", 32, 432, 272, 672},  // the whole direction cross
  };
  startFight();
  for (const Picture& p : pictures) {
    sky::Instance* i = h.first(p.object);
    ASSERT_NE(i, nullptr) << p.object;
    EXPECT_EQ(h.spriteName(*i), p.sprite);
    sky::Box b = i->bbox();
    EXPECT_DOUBLE_EQ(b.left, p.left) << p.object;
    EXPECT_DOUBLE_EQ(b.top, p.top) << p.object;
    EXPECT_DOUBLE_EQ(b.right, p.right) << p.object;
    EXPECT_DOUBLE_EQ(b.bottom, p.bottom) << p.object;
  }
}

class FightHudPictures : public FightTouchControls {
 protected:
  FightHudPictures() { h.world().setCanvas(log); }
  DrawLog log;
};

TEST_F(FightHudPictures, ThePicturesAreDrawnOnTheHudWhereverTheCameraIs) {
  startFight();
  // The view moves before the step that draws the frame under test, and the pad must still be at
  // 32, 432.
  h.world().view().left += 700;
  h.step();
  std::vector<DrawCall> sprites = log.inFrame("sprite");
  sky::SpriteId pad = h.sprite("sPad");
  auto it = std::find_if(sprites.begin(), sprites.end(),
                         [&](const DrawCall& c) { return c.sprite.sprite == pad; });
  ASSERT_NE(it, sprites.end());
  EXPECT_DOUBLE_EQ(it->sprite.x, 32);
  EXPECT_DOUBLE_EQ(it->sprite.y, 432);
  EXPECT_EQ(std::count_if(sprites.begin(), sprites.end(),
                          [&](const DrawCall& c) { return c.sprite.sprite == pad; }),
            1);  // not also on the world layer
}

TEST_F(FightHudPictures, GuiDrawsFrameZeroWithItsOwnScalesAngleColourAndOpacity) {
  startFight();
  sky::Instance* gui = h.world().create(h.objectIndex("objGUI"), 300, 200).get();
  gui->sprite = h.sprite("sMenuExtra");
  // A frame other than 0, so the check below can tell that the drawing ignores it.
  gui->frame = 7;
  gui->xscale = 2;
  gui->yscale = 0.5;
  gui->angle = 30;
  gui->blend = 0x00ff00;
  gui->alpha = 0.4;
  h.step();
  std::vector<DrawCall> sprites = log.inFrame("sprite");
  auto it = std::find_if(sprites.begin(), sprites.end(),
                         [&](const DrawCall& c) { return c.sprite.sprite == gui->sprite; });
  ASSERT_NE(it, sprites.end());
  EXPECT_EQ(it->sprite.frame, 0);
  EXPECT_DOUBLE_EQ(it->sprite.x, 300);
  EXPECT_DOUBLE_EQ(it->sprite.y, 200);
  EXPECT_DOUBLE_EQ(it->sprite.xscale, 2);
  EXPECT_DOUBLE_EQ(it->sprite.yscale, 0.5);
  EXPECT_DOUBLE_EQ(it->sprite.angle, 30);
  EXPECT_EQ(it->sprite.color, 0x00ff00u);
  EXPECT_DOUBLE_EQ(it->sprite.alpha, 0.4);
}

}  // namespace
}  // namespace skyfight
