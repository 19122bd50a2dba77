#include "charge_column.h"
#include "defined.h"

#include "asset_names.h"
#include "player_form.h"

namespace sky::core {

namespace a = sky::asset;

bool formCharging(const Fighter& f) {
  auto* form = dynamic_cast<const PlayerForm*>(&f);
  return form && form->charge != 0;
}

bool tyrraCharging(const Fighter& f) { return f.state == kTyrraChargeState; }

const ChargeColumnDef kDakroQEColumn = {.fighter = kObjDakroQE, .charging = formCharging,
                                        .follower = kObjQECarga};
const ChargeColumnDef kTyrraColumn = {.fighter = kObjTyrra, .charging = tyrraCharging,
                                      .follower = kObjTyrraCarga};

void ColumnPart::followFighter() {
  auto* f = dynamic_cast<const Fighter*>(world().first(def_.fighter));
  if (!f || !def_.charging(*f)) {
    destroy();
    return;
  }
  x = f->x;
}

void ColumnPart::onStep() { followFighter(); }

void ColumnLeader::onStep() {
  world().create(def_.follower, x, y);
  followFighter();
}

namespace {
constexpr int kColumnDepth = 1;  // behind the fighters

using ObjParticulasDakroQECarga = Defined<ColumnLeader, kDakroQEColumn>;
using ObjQECarga = Defined<ColumnPart, kDakroQEColumn>;
using ObjParticulasTyrraCarga = Defined<ColumnLeader, kTyrraColumn>;
using ObjTyrraCarga = Defined<ColumnPart, kTyrraColumn>;
}  // namespace

SKY_OBJECT(ObjParticulasDakroQECarga, {.name = "objParticulasDakroQECarga",
                                       .index = kObjParticulasDakroQECarga,
                                       .sprite = a::sQECargaLead, .depth = kColumnDepth});
SKY_OBJECT(ObjQECarga, {.name = "objQECarga", .index = kObjQECarga, .sprite = a::sQECarga,
                        .depth = kColumnDepth});
SKY_OBJECT(ObjParticulasTyrraCarga, {.name = "objParticulasTyrraCarga",
                                     .index = kObjParticulasTyrraCarga,
                                     .sprite = a::sTyrraCargaLead, .depth = kColumnDepth});
SKY_OBJECT(ObjTyrraCarga, {.name = "objTyrraCarga", .index = kObjTyrraCarga, .sprite = a::sTyrraCarga,
                           .depth = kColumnDepth});

}  // namespace sky::core
