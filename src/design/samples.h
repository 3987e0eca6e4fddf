// Where a search along a curve looks first: a uniform grid over an interval of mole fractions
// together with the curve's knots inside it, in increasing order. A coarse scan of these finds
// the bracket that root finding or minimisation then refines.
#pragma once

#include <vector>

#include "design/equilibrium.h"

namespace mt::design {

/// `lo`, `hi`, `intervals` − 1 evenly spaced points between them and the knots of `curve`
/// strictly inside, sorted, each once.
std::vector<double> samples(const Equilibrium& curve, double lo, double hi, int intervals);

}  // namespace mt::design
