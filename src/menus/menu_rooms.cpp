// The menu rooms: the title menu Menu, where the game starts; the stage
// select Menu3, where every fight returns; and Credits.
//
// Layout rule: a press held across a room change must never land on a button
// that acts while held in the next room, or one press would chain rooms. So
// the held buttons that lead into a room never overlap the held buttons (or
// the stage card) of that room, and the stage select keeps its held buttons
// clear of the fight's touch keys, which may still be held when a fight ends.
#include "asset_names.h"
#include "engine/world.h"
#include "menu_objects.h"

namespace sky::menus {

namespace {
namespace a = sky::asset;

constexpr int kMusicPriority = 1;
constexpr const char* kAppIdSetting = "app_id";

// Menu: the actions down the left, the hover pictures and links on the right.
constexpr double kLeftColumnX = 220;
constexpr double kRightColumnX = 1060;
constexpr double kFirstRowY = 300;
constexpr double kRowStep = 110;
constexpr double kSupportY = 420;
constexpr double kLinkIconY = 500;
constexpr double kLinkIconStep = 100;
constexpr double kDonateY = 620;

// Menu3: the carousel in the middle, an arrow either side, the way back below.
constexpr double kCardX = 640, kCardY = 370;
constexpr double kArrowGap = 320;  // from the card's centre to an arrow's
constexpr double kCornerLeftX = 200, kCornerRightX = 1080, kTopRowY = 80;
constexpr double kBottomRowY = 640;

// Credits: the roll passes through a column down the middle (credits_roll.h);
// the backdrop keeps its title in the top-left corner and the way back stands
// in the bottom-right one, both clear of that column.
constexpr double kCreditsBackX = 1175, kCreditsBackY = 660;

double row(int n) { return kFirstRowY + n * kRowStep; }

void loopMenuMusic(World& w, bool startAdverts) {
  SoundId music = w.assets().sound(a::MusicaMenu);
  if (w.audio().isPlaying(music)) return;
  w.audio().stopAll();
  if (startAdverts) w.adsInit(w.setting(kAppIdSetting));
  w.audio().play(music, kMusicPriority, true);
}

RoomDef makeMenu() {
  RoomDef r{.name = kRoomMenu, .backdropSprite = a::sFondoMenu};
  r.instances = {
      {"objMenuExtra", 150, 150},
      {"objMenuExtra2", 1130, 110},
      {"objBoton1", kLeftColumnX, row(0)},  // PLAY
      {"objBoton3", kLeftColumnX, row(1)},  // CREDITS
      {"objBoton7", kLeftColumnX, row(2)},  // STAGES
      {"objBoton2", kLeftColumnX, row(3)},  // EXIT
      {"objBoton5", kRightColumnX, row(0)},
      {"objSupport", kRightColumnX, kSupportY},
      {"objTwitter", kRightColumnX - 1.5 * kLinkIconStep, kLinkIconY},
      {"objTwitch", kRightColumnX - 0.5 * kLinkIconStep, kLinkIconY},
      {"objInstagram", kRightColumnX + 0.5 * kLinkIconStep, kLinkIconY},
      {"objLogo", kRightColumnX + 1.5 * kLinkIconStep, kLinkIconY},
      {"objBotonDonate", kRightColumnX, kDonateY},
  };
  r.creationCode = [](World& w) {
    w.system().setFullscreen(true);
    loopMenuMusic(w, true);
  };
  return r;
}

RoomDef makeMenu3() {
  RoomDef r{.name = kRoomMenu3, .backdropSprite = a::sFondoMenu3};
  r.instances = {
      {"objMisiones", kCardX, kCardY},
      {"objBoton8", kCardX - kArrowGap, kCardY},
      {"objBoton9", kCardX + kArrowGap, kCardY},
      {"objBoton10", kCornerLeftX, kTopRowY},  // MENU
      {"objBoton6", kCornerRightX, kTopRowY},
      {"objBoton4", kCardX, kBottomRowY},      // BACK
  };
  r.creationCode = [](World& w) { loopMenuMusic(w, false); };
  return r;
}

RoomDef makeCredits() {
  RoomDef r{.name = kRoomCredits, .backdropSprite = a::sFondoCredits};
  r.instances = {
      {"objCredits2", 0, 0},
      {"objCredits", 0, 0},
      {"objBoton11", kCreditsBackX, kCreditsBackY},  // BACK
  };
  r.creationCode = [](World& w) {
    w.audio().stop(w.assets().sound(a::MusicaMenu));
    w.audio().play(w.assets().sound(a::MusicaCreditos), kMusicPriority, true);
  };
  return r;
}
}  // namespace

SKY_ROOM(Menu, makeMenu);
SKY_ROOM(Menu3, makeMenu3);
SKY_ROOM(Credits, makeCredits);

}  // namespace sky::menus
