// The stage select: the carousel objMisiones shows one stage card; the arrows
// objBoton8 and objBoton9 step it back and forth on release; a press on the
// card starts that card's arena room, and the card says so; the last card
// starts nothing.
#include "asset_names.h"
#include "menu_button.h"
#include "menu_objects.h"
#include "stage_cards.h"

namespace sky::menus {

namespace {
namespace a = sky::asset;

// A card that starts a stage shows that a press starts it: a call band
// across the bottom of the card, its centre this far above the card's bottom.
constexpr double kCallBandRise = 30;

class ObjMisiones : public Instance {
 public:
  void onPointerHeld() override {
    if (!world().positionMeeting(world().pointerRoomX(), world().pointerRoomY(), object())) return;
    std::string room = cardRoom(card());
    if (room.empty() || !world().hasRoom(room)) return;
    world().audio().stopAll();
    world().gotoRoom(room);
  }
  void onDraw() override {
    drawSelf();
    std::string room = cardRoom(card());
    if (room.empty() || !world().hasRoom(room)) return;
    world().drawSprite(world().assets().sprite(a::sPressToFight), 0, x, bbox().bottom - kCallBandRise);
  }
  void step(int by) { setSprite(world().assets().sprite(cardAfter(card(), by))); }

 private:
  std::string card() const { return world().assets().spriteName(sprite); }
};

void stepCarousel(World& world, int by) {
  world.each(kObjMisiones, [by](Instance& i) { static_cast<ObjMisiones&>(i).step(by); });
}
void previousCard(World& world, const char*) { stepCarousel(world, -1); }
void nextCard(World& world, const char*) { stepCarousel(world, +1); }

constexpr ButtonDef kBoton8{.normal = a::sBoton8, .hover = a::sBoton8Hover,
                            .acts = Acts::OnRelease, .action = previousCard};
constexpr ButtonDef kBoton9{.normal = a::sBoton9, .hover = a::sBoton9Hover,
                            .acts = Acts::OnRelease, .action = nextCard};
using ObjBoton8 = Button<kBoton8>;
using ObjBoton9 = Button<kBoton9>;
}  // namespace

SKY_OBJECT(ObjMisiones, {.name = "objMisiones", .index = kObjMisiones, .sprite = kStageCards.front().card});
SKY_OBJECT(ObjBoton8, {.name = "objBoton8", .index = kObjBoton8, .sprite = kBoton8.normal});
SKY_OBJECT(ObjBoton9, {.name = "objBoton9", .index = kObjBoton9, .sprite = kBoton9.normal});

}  // namespace sky::menus
