// The picture buttons that lead between the menu rooms, to the credits and
// out of the game.
#include "asset_names.h"
#include "menu_button.h"
#include "menu_objects.h"

namespace sky::menus {

namespace {
namespace a = sky::asset;

// OnRelease means the press is already over when the stage select opens, so it cannot carry on
// into a held button there.
constexpr ButtonDef kBoton1{.normal = a::sBoton1, .hover = a::sBoton1Hover,
                            .acts = Acts::OnRelease, .action = goToRoom, .arg = kRoomMenu3};
// No arg is needed, since endGame ignores it.
constexpr ButtonDef kBoton2{.normal = a::sBoton2, .hover = a::sBoton2Hover,
                            .acts = Acts::WhileHeld, .action = endGame};
// The press may still be down when the credits open. This button stands at (220, 410) and the
// credits' held button at (1175, 660), so the same press does not land on it.
constexpr ButtonDef kBoton3{.normal = a::sBoton3, .hover = a::sBoton3Hover,
                            .acts = Acts::WhileHeld, .action = goToRoom, .arg = kRoomCredits};
// It leads from (640, 640) to the title menu, whose held buttons stand at x 220.
constexpr ButtonDef kBoton4{.normal = a::sBoton4, .acts = Acts::WhileHeld, .action = goToRoom,
                            .arg = kRoomMenu};
// With acts left at Never, only the hover swap of onStep runs.
constexpr ButtonDef kBoton5{.normal = a::sBoton5, .hover = a::sBoton5Hover};
constexpr ButtonDef kBoton6{.normal = a::sBoton6, .hover = a::sBoton6Hover};
// It goes to the same room as kBoton1 but acts while held, so its place matters: row(2) is 300 + 2
// * 110 = 520, and (220, 520) must stay clear of the stage card at (640, 370) and the held buttons
// at (200, 80) and (640, 640).
constexpr ButtonDef kBoton7{.normal = a::sBoton7, .hover = a::sBoton7Hover,
                            .acts = Acts::WhileHeld, .action = goToRoom, .arg = kRoomMenu3};
// At (200, 80) it shares the title menu's left column, but the first held button there is lower,
// at row(1) = 410.
constexpr ButtonDef kBoton10{.normal = a::sBoton10, .acts = Acts::WhileHeld, .action = goToRoom,
                             .arg = kRoomMenu};
constexpr ButtonDef kBoton11{.normal = a::sBoton11, .acts = Acts::WhileHeld, .action = goToRoom,
                             .arg = kRoomMenu};

using ObjBoton1 = Button<kBoton1>;
using ObjBoton2 = Button<kBoton2>;
using ObjBoton3 = Button<kBoton3>;
using ObjBoton4 = Button<kBoton4>;
using ObjBoton5 = Button<kBoton5>;
using ObjBoton6 = Button<kBoton6>;
using ObjBoton7 = Button<kBoton7>;
using ObjBoton10 = Button<kBoton10>;
using ObjBoton11 = Button<kBoton11>;
}  // namespace

SKY_OBJECT(ObjBoton1, {.name = "objBoton1", .index = kObjBoton1, .sprite = kBoton1.normal});
SKY_OBJECT(ObjBoton2, {.name = "objBoton2", .index = kObjBoton2, .sprite = kBoton2.normal});
SKY_OBJECT(ObjBoton3, {.name = "objBoton3", .index = kObjBoton3, .sprite = kBoton3.normal});
SKY_OBJECT(ObjBoton4, {.name = "objBoton4", .index = kObjBoton4, .sprite = kBoton4.normal});
SKY_OBJECT(ObjBoton5, {.name = "objBoton5", .index = kObjBoton5, .sprite = kBoton5.normal});
SKY_OBJECT(ObjBoton6, {.name = "objBoton6", .index = kObjBoton6, .sprite = kBoton6.normal});
SKY_OBJECT(ObjBoton7, {.name = "objBoton7", .index = kObjBoton7, .sprite = kBoton7.normal});
SKY_OBJECT(ObjBoton10, {.name = "objBoton10", .index = kObjBoton10, .sprite = kBoton10.normal});
SKY_OBJECT(ObjBoton11, {.name = "objBoton11", .index = kObjBoton11, .sprite = kBoton11.normal});

}  // namespace sky::menus
