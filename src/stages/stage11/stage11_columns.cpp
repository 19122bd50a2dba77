// The leaders and followers of stage 11's charge columns.
#include "stage11_columns.h"

#include "asset_names.h"
#include "core/defined.h"
#include "core/fighter.h"

namespace sky::stage11 {

using namespace core;
namespace a = sky::asset;

// Each charge column is described by one definition that names a fighter, a test for whether it is
// charging and the follower object. Defined binds that definition to the shared leader and part
// classes, and the four resulting types are registered as objects. The opponent's test holds only
// in state 10.
bool tyrraCharging(const Fighter& f) { return f.state == kTyrraChargeState; }

// The header's extern declaration gives this const external linkage, so other files can refer to
// it.
const ChargeColumnDef kDakroQEColumn = {.fighter = kObjDakroQE, .charging = formCharging,
                                        .follower = kObjQECarga};
// The follower is object 29, the index under which ObjTyrraCarga is registered below.
const ChargeColumnDef kTyrraColumn = {.fighter = kObjTyrra, .charging = tyrraCharging,
                                      .follower = kObjTyrraCarga};

namespace {
using ObjParticulasDakroQECarga = Defined<ColumnLeader, kDakroQEColumn>;
using ObjQECarga = Defined<ColumnPart, kDakroQEColumn>;
using ObjParticulasTyrraCarga = Defined<ColumnLeader, kTyrraColumn>;
using ObjTyrraCarga = Defined<ColumnPart, kTyrraColumn>;
}  // namespace

SKY_OBJECT(ObjParticulasDakroQECarga, {.name = "objParticulasDakroQECarga",
                                       .index = kObjParticulasDakroQECarga,
                                       .sprite = a::sQECargaLead, .depth = ColumnPart::kDepth});
SKY_OBJECT(ObjQECarga, {.name = "objQECarga", .index = kObjQECarga, .sprite = a::sQECarga,
                        .depth = ColumnPart::kDepth});
// Tyrra's charge state creates this object, index 28, at its own position, and only while none
// exists.
SKY_OBJECT(ObjParticulasTyrraCarga, {.name = "objParticulasTyrraCarga", .index = kObjParticulasTyrraCarga,
                                     .sprite = a::sTyrraCargaLead, .depth = ColumnPart::kDepth});
SKY_OBJECT(ObjTyrraCarga, {.name = "objTyrraCarga", .index = kObjTyrraCarga, .sprite = a::sTyrraCarga,
                           .depth = ColumnPart::kDepth});

}  // namespace sky::stage11
