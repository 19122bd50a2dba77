/*
 * Each step a column part looks its fighter up again, then takes its x or destroys itself, so no
 * fighter pointer is kept between steps.
 */
#include "charge_column.h"

#include "fighter.h"

namespace sky::core {

bool formCharging(const Fighter& f) { return f.charging(); }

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
  // Created before the charge is checked, so even the leader's last step leaves a follower.
  world().create(def_.follower, x, y);
  followFighter();
}

}  // namespace sky::core
