// Stage 8's own projectiles: the opponent's beam pair, which leaves no
// trail. Everything else stage 8 fires is stage 2's.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/defined.h"
#include "core/projectiles.h"
#include "stage08_objects.h"
#include "stages/stage02/stage02_objects.h"

namespace sky::stage08 {

using namespace core;
using namespace stage02;
namespace a = sky::asset;

namespace {

// Each beam locks only with the player projectile flying toward it.
const std::vector<ObjectId> kBeamEnds{kObjImrel2, kObjPared};
const OpponentBeamDef kSpecial1Def{kObjValdric, a::sCalvexSpecial3, kNoObject, {kObjImrelGun2, kObjBang2},
                                   kBeamEnds};
const OpponentBeamDef kSpecial2Def{kObjValdric, a::sCalvexSpecial3, kNoObject, {kObjImrelGun1, kObjBang},
                                   kBeamEnds};

using ObjValdricSpecial1 = Defined<OpponentBeam, kSpecial1Def>;
using ObjValdricSpecial2 = Defined<OpponentBeam, kSpecial2Def>;

}  // namespace

SKY_OBJECT(ObjValdricSpecial1, {.name = "objValdricSpecial1", .index = kObjValdricSpecial1,
                                .sprite = a::sValdricSpecial,
                                .collides = {"objImrelGun2", "objBang2", "objImrel2", "objPared"}});
SKY_OBJECT(ObjValdricSpecial2, {.name = "objValdricSpecial2", .index = kObjValdricSpecial2,
                                .sprite = a::sValdricSpecial,
                                .collides = {"objImrelGun1", "objBang", "objImrel2", "objPared"}});

}  // namespace sky::stage08
