// The molar flows of a column per mole of feed, from the overall balances: D = (xf − xb)/(xd − xb),
// B = 1 − D, L = R·D, V = (R + 1)·D, and across the feed L' = L + q, V' = V − (1 − q).
// Not checked for sense: a V' at or below 0 (no vapour below the feed) is the caller's to refuse.
#pragma once

#include "design/records.h"

namespace mt::design {

Flows column_flows(const DesignSpec& inputs, double reflux);

/// The reflux below which the stripping section has no vapour: V' = 0 at R = (1 − q)/D − 1.
double reflux_for_vapour(const DesignSpec& inputs);

}  // namespace mt::design
