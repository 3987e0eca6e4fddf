// The staircase of theoretical stages, stepped in blue from the distillate point on the diagonal:
// horizontal steps to the equilibrium curve (the plates), vertical steps to the operating line of
// the section (rectifying right of column xq, stripping at or left of it), until a horizontal step
// ends at or left of 400·xb.
#pragma once

#include <cstdint>
#include <optional>

#include "construction/records.h"
#include "raster/surface.h"

namespace mt {

/// Steps off and draws the stages; returns the plate count c2, the number of horizontal steps.
/// Returns nullopt for a staircase that never ends (the operating lines meet the equilibrium
/// curve): the walk is stopped when its state repeats, the steps drawn so far kept.
std::optional<std::int16_t> stepstages(Surface& surface, float xd, float xb, float a,
                                       const OperatingLines& lines);

}  // namespace mt
