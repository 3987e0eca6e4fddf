// The minimum number of stages: the column at total reflux, where both operating lines are the
// diagonal. Stepped on the diagonal for any curve, and by Fenske's equation for a constant
// relative volatility. Counts include the reboiler.
#pragma once

#include <optional>

#include "design/equilibrium.h"

namespace mt::design {

/// Stepped on the diagonal, for any curve.
struct MinimumStages {
  int stages = 0;
  double fractional = 0;
};

/// Throws SpecError on "equilibrium" where the stepping stalls: the curve meets the diagonal
/// between xb and xd.
MinimumStages minimumstages(double xd, double xb, const Equilibrium& curve);

/// Fenske: N = ln[(xd/(1 − xd))·((1 − xb)/xb)] / ln α.
double fenske(double xd, double xb, double alpha);

/// Fenske's count where `curve` has a constant relative volatility; none for any other curve.
std::optional<double> fenske(double xd, double xb, const Equilibrium& curve);

}  // namespace mt::design
