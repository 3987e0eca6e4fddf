// The azeotropes of a binary: the liquid compositions in (0, 1) where the equilibrium curve
// crosses the diagonal y = x, with their boiling points where the curve knows them. A touch
// that does not cross is not counted. A column's products cannot lie on both sides of one.
#pragma once

#include <vector>

#include "design/equilibrium.h"
#include "design/records.h"

namespace mt::design {

/// Each crossing located by root finding to far better than 1e-6, in increasing order. None for
/// a constant relative volatility, whose curve lies above the diagonal on all of (0, 1).
std::vector<Azeotrope> find_azeotropes(const Equilibrium& curve);

/// Throws SpecError naming the product (xb, xf or xd) that lies beyond an azeotrope from the
/// others, with the azeotrope's composition.
void check_azeotropes(const DesignSpec& inputs, const std::vector<Azeotrope>& azeotropes);

}  // namespace mt::design
