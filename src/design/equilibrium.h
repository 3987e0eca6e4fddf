// The vapour–liquid equilibrium of a binary mixture at the column's pressure: the vapour mole
// fraction y in equilibrium with a liquid of mole fraction x, both of the more volatile component,
// in [0, 1]. Abstract so that a constant relative volatility, an interpolated table and a
// thermodynamic mixture stand behind one face; the design model sees nothing else of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mt::design {

class Equilibrium {
 public:
  virtual ~Equilibrium() = default;

  /// The vapour in equilibrium with liquid `x`, for x in [0, 1]. Continuous and not decreasing.
  virtual double y(double x) const = 0;
  /// The liquid in equilibrium with vapour `y`: the smallest x in [0, 1] with y(x) = `y`. Where
  /// the curve crosses the diagonal the caller keeps to one side of the crossing.
  virtual double x(double y) const = 0;
  /// The compositions where the curve's shape changes (a table's points), in increasing order;
  /// empty for a smooth curve. A search for a tangent pinch starts from these.
  virtual std::vector<double> knots() const = 0;
  /// The constant relative volatility, where the curve is one; Fenske's equation needs it.
  /// Given to the base by a constant-α curve's constructor, empty for every other curve.
  std::optional<double> alpha() const { return alpha_; }
  /// The bubble-point temperature in °C of liquid `x`, where the curve knows it (a mixture).
  virtual std::optional<double> temperature(double /*x*/) const { return std::nullopt; }
  /// One line for the report: "constant relative volatility 2.5", "table ethanol-water.csv (pchip)".
  virtual std::string describe() const = 0;

 protected:
  Equilibrium() = default;
  /// A curve of constant relative volatility `alpha`.
  explicit Equilibrium(double alpha) : alpha_(alpha) {}

 private:
  std::optional<double> alpha_;
};

}  // namespace mt::design
