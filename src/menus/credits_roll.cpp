// The credits room's roll: the text objCredits and its shadow objCredits2
// rise together from the bottom of the room, one pixel a step, and each goes
// once its last line has passed above the top.
#include "credits_roll.h"

#include "asset_names.h"
#include "engine/world.h"
#include "menu_objects.h"

namespace sky::menus {

const std::string& creditsText() {
  static const std::string text =
      "#"
      "Skyduel (c) the Skyduel developers. All rights reserved.#"
      "Every fighter, stage, picture and tune of Skyduel is original.#"
      "SDL2, SDL2_image, SDL2_mixer and SDL2_ttf: zlib licence.#"
      "JSON for Modern C++ (nlohmann-json) by Niels Lohmann: MIT licence.#"
      "CLI11 by Henry Schreiner and contributors: BSD licence.#"
      "DejaVu fonts: Bitstream Vera and DejaVu licence.#"
      "GoogleTest (BSD licence) and Google Benchmark (Apache 2.0).#"
      "#"
      "#"
      "GAME DESIGN AND PROGRAMMING#"
      "#"
      "The Skyduel developers#"
      "#"
      "SPRITES#"
      "#"
      "Fighters drawn by the Skyduel asset generator#"
      "#"
      "Blasts, beams and auras drawn by the asset generator#"
      "#"
      "Skies and arenas drawn by the asset generator#"
      "#"
      "Menus and stage cards drawn by the asset generator#"
      "#"
      "MUSIC#"
      "#"
      "Tunes synthesised by the Skyduel asset generator#"
      "#";
  return text;
}

namespace {
constexpr double kRiseSpeed = -1;  // px per step

struct CreditsLook {
  double x;     // the text is centred on it
  Color color;
};

template <const CreditsLook& Look>
class CreditsRoll : public Instance {
 public:
  void onCreate() override {
    credits_ = creditsText();
    y = world().roomHeight();
    vspeed = kRiseSpeed;
  }
  void onStep() override {
    if (y < -creditsHeight()) destroy();
  }
  void onDraw() override {
    world().drawText(Look.x, y, credits_, world().assets().font(sky::asset::font0), Look.color,
                     HAlign::Center, VAlign::Top);
  }

 private:
  std::string credits_;
};

constexpr CreditsLook kText{kCreditsCentreX, kWhite};
constexpr CreditsLook kShadow{kCreditsCentreX + kCreditsShadowOffset, kBlack};
// The shadow lies below the text.
constexpr int kTextDepth = 0;
constexpr int kShadowDepth = 1;

using ObjCredits = CreditsRoll<kText>;
using ObjCredits2 = CreditsRoll<kShadow>;
}  // namespace

SKY_OBJECT(ObjCredits, {.name = "objCredits", .index = kObjCredits, .depth = kTextDepth});
SKY_OBJECT(ObjCredits2, {.name = "objCredits2", .index = kObjCredits2, .depth = kShadowDepth});

}  // namespace sky::menus
