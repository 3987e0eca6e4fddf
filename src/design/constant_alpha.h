// The equilibrium curve of a constant relative volatility α: y = αx / (1 + (α − 1)x), x and y
// mole fractions of the more volatile component. An idealisation with no temperatures and no
// azeotrope; the curve is concave, which the minimum reflux relies on.
#pragma once

#include "design/equilibrium.h"

namespace mt::design {

/// The largest relative volatility taken: far beyond any mixture distilled.
inline constexpr double alpha_most = 1e6;

class ConstantAlpha final : public Equilibrium {
 public:
  /// Throws SpecError on "alpha" unless 1 < α ≤ alpha_most.
  explicit ConstantAlpha(double alpha);

  double y(double x) const override { return alpha_ * x / (1 + (alpha_ - 1) * x); }
  /// The closed-form inverse, x = y / (α − (α − 1)y).
  double x(double y) const override { return y / (alpha_ - (alpha_ - 1) * y); }
  std::vector<double> knots() const override { return {}; }
  std::string describe() const override;

 private:
  double alpha_;
};

}  // namespace mt::design
