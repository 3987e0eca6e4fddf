// The whole McCabe–Thiele construction of one design on an open surface: frame, equilibrium
// curve, composition markers, operating lines and the staircase, in that order.
#pragma once

#include <cstdint>
#include <optional>

#include "construction/records.h"
#include "raster/surface.h"

namespace mt {

/// Draws the diagram and returns the plate count; nullopt for a staircase that never ends.
/// Throws ArithmeticFault on the first fault, what was drawn before it staying on the surface.
std::optional<std::int16_t> draw_diagram(Surface& surface, const DesignInputs& in);

}  // namespace mt
