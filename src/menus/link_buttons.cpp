// Buttons that open the game's web pages in the system browser: the donation
// page everywhere, the maker's profiles and site on Android only. The
// addresses are settings.
#include "asset_names.h"
#include "menu_button.h"
#include "menu_objects.h"

namespace sky::menus {

namespace {
namespace a = sky::asset;

// Without androidOnly this button stays on every system. OnPress makes one press open one page;
// WhileHeld would open it again in every step the button stays down.
constexpr ButtonDef kDonate{.normal = a::sBotonDonate, .acts = Acts::OnPress,
                            .action = openSettingAddress, .arg = "url_donate"};
// Off Android, MenuButton::onCreate destroys this button before it looks up any picture.
constexpr ButtonDef kTwitter{.normal = a::sTwitter, .acts = Acts::OnPress,
                             .action = openSettingAddress, .arg = "url_twitter",
                             .androidOnly = true};
// The setting key is only stored here; openSettingAddress looks up its value at the moment of the
// press.
constexpr ButtonDef kTwitch{.normal = a::sTwitch, .acts = Acts::OnPress,
                            .action = openSettingAddress, .arg = "url_twitch",
                            .androidOnly = true};
constexpr ButtonDef kInstagram{.normal = a::sInstagram, .acts = Acts::OnPress,
                               .action = openSettingAddress, .arg = "url_instagram",
                               .androidOnly = true};
// With no hover picture, hover_ stays kNoSprite and onStep leaves the sprite alone.
constexpr ButtonDef kLogo{.normal = a::sLogo, .acts = Acts::OnPress,
                          .action = openSettingAddress, .arg = "url_site", .androidOnly = true};
// The "follow us" picture beside the Android links.
constexpr ButtonDef kSupport{.normal = a::sSupport, .androidOnly = true};

using ObjBotonDonate = Button<kDonate>;
using ObjTwitter = Button<kTwitter>;
using ObjTwitch = Button<kTwitch>;
using ObjInstagram = Button<kInstagram>;
using ObjLogo = Button<kLogo>;
using ObjSupport = Button<kSupport>;
}  // namespace

// MenuButton sets a sprite only when there is a hover picture, so this registration is what gives
// the button its picture.
SKY_OBJECT(ObjBotonDonate, {.name = "objBotonDonate", .index = kObjBotonDonate, .sprite = kDonate.normal});
SKY_OBJECT(ObjTwitter, {.name = "objTwitter", .index = kObjTwitter, .sprite = kTwitter.normal});
SKY_OBJECT(ObjTwitch, {.name = "objTwitch", .index = kObjTwitch, .sprite = kTwitch.normal});
SKY_OBJECT(ObjInstagram, {.name = "objInstagram", .index = kObjInstagram, .sprite = kInstagram.normal});
SKY_OBJECT(ObjLogo, {.name = "objLogo", .index = kObjLogo, .sprite = kLogo.normal});
// Its acts stays Never, which matches none of the moments passed to actWhen, so a press on it does
// nothing.
SKY_OBJECT(ObjSupport, {.name = "objSupport", .index = kObjSupport, .sprite = kSupport.normal});

}  // namespace sky::menus
