#pragma once
// Stage 11's charge columns: the player form's while its charge flag is set,
// the opponent's while it stays in its Charge state.
#include "core/charge_column.h"
#include "stage11_objects.h"

namespace sky::stage11 {

// The opponent charges while it stays in state 10.
bool tyrraCharging(const core::Fighter& f);

extern const core::ChargeColumnDef kDakroQEColumn;
extern const core::ChargeColumnDef kTyrraColumn;

}  // namespace sky::stage11
