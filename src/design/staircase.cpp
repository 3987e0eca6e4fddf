#include "design/staircase.h"

#include <algorithm>
#include <boost/math/tools/toms748_solve.hpp>
#include <cstdint>
#include <limits>
#include <typeinfo>

#include "design/constant_alpha.h"
#include "text/decimal.h"

namespace mt::design {
namespace {

/// Total reflux: every stream passes its neighbour at the same composition.
struct Diagonal {
  double y(double x) const { return x; }
};

/// The liquid of a plate of Murphree efficiency `e` below the vapour `y`, between the
/// equilibrium liquid `xeq` and the liquid `x_above` of the plate above; NaN where the line in
/// force is not below the curve at both ends (a pinch: no plate fits).
double murphree_liquid(const OperatingLines& lines, const Equilibrium& curve, double e, double y,
                      double xeq, double x_above) {
  const auto pseudo = [&](double x) { return lines.pseudo_curve(curve, e, x) - y; };
  const double lo = pseudo(xeq);
  const double hi = pseudo(x_above);
  if (lo == 0) return xeq;
  if (hi == 0) return x_above;
  if (!(lo < 0 && hi > 0)) return std::numeric_limits<double>::quiet_NaN();
  std::uintmax_t iterations = 64;
  const auto root = boost::math::tools::toms748_solve(
      pseudo, xeq, x_above, lo, hi, boost::math::tools::eps_tolerance<double>(50), iterations);
  return (root.first + root.second) / 2;
}

/// An ideal plate: its liquid is in equilibrium with the vapour leaving it. A type, not a
/// function, so that the walk calls it directly (why: bench/design_bench.cpp).
struct EquilibriumPlate {
  double operator()(double /*y*/, double xeq, double /*x_above*/) const { return xeq; }
};

/// A step of a few units in the last place or less is no progress: rounding that holds the walk
/// still or lets it creep where the line meets the curve; NaN, no plate at all, is none either.
/// Relative to the liquid itself, and not to a fixed margin: just above the minimum reflux the
/// steps near the pinch shrink to the reflux's margin above it (1e-9 relative gives steps of
/// some 1e-10), and a column that closes in exact arithmetic closes here. The stage cap bounds
/// a walk that still creeps.
bool progressing(double x_above, double x) {
  return x_above - x > 64 * std::numeric_limits<double>::epsilon() * x_above;
}

/// Far more stages than any column is built with: a longer walk is a curve that all but
/// touches its line, whose stage table would not fit in memory, and not a design.
constexpr int most_stages = 100000;

std::string stalled(int stage, double x_above, const char* meets) {
  return "no progress at stage " + std::to_string(stage) + " below x = " + text::significant(x_above, 6) +
         ": " + meets;
}

/// One walk for both kinds of line. `plate(y, xeq, x_above)` gives a plate's liquid, or NaN at
/// a pinch; `record(n, x, y)` takes each stage, and builds a Stage only where one is kept. The
/// loop holds plain numbers and calls nothing but the curve, the line and these two; the
/// reasons for a stop are written after it. Never inlined: each kind of walk is a function of
/// its own (why the loop is kept so bare: bench/design_bench.cpp).
template <class Line, class Curve, class Plate, class Record>
[[gnu::noinline]] Staircase walk(const Line& line, const Curve& curve, double xd, double xb, double intersection_x,
                                 const char* meets, Plate plate, Record record, int most = most_stages) {
  Staircase s;
  double x_above = xd;
  double y = xd;  // the total condenser returns the vapour's composition
  int feed_stage = 0;
  int n = 1;
  for (; n <= most; ++n) {
    const double xeq = curve.x(y);
    const bool reboiler = xeq <= xb;
    const double x = reboiler ? xeq : plate(y, xeq, x_above);
    if (!progressing(x_above, x)) break;
    if (feed_stage == 0 && x <= intersection_x) feed_stage = n;
    record(n, x, y);
    if (x <= xb) {
      s.complete = true;
      s.fractional = (n - 1) + (x_above - xb) / (x_above - x);
      break;
    }
    y = line.y(x);
    x_above = x;
  }
  if (feed_stage > 0) s.feed_stage = feed_stage;
  if (s.complete) {
    s.stages = n;
  } else {
    s.stages = n - 1;
    s.stop_reason = n > most ? "more than " + std::to_string(most) +
                                        " stages before xb: the steps are vanishingly small"
                                  : stalled(n, x_above, meets);
  }
  return s;
}

/// `step` with the curve as its own type where it is a constant α, its calls then direct; any
/// other curve through the Equilibrium interface (why: bench/design_bench.cpp).
template <class Step>
Staircase on_curve(const Equilibrium& curve, Step step) {
  if (typeid(curve) == typeid(ConstantAlpha)) return step(static_cast<const ConstantAlpha&>(curve));
  return step(curve);
}

}  // namespace

Staircase stepstages(const OperatingLines& lines, const Equilibrium& curve, double murphree,
                     std::vector<Stage>* table, std::optional<int> stage_limit) {
  const int most = std::min(stage_limit.value_or(most_stages), most_stages);
  const auto murphree_plate = [&](double y, double xeq, double x_above) {
    return murphree_liquid(lines, curve, murphree, y, xeq, x_above);
  };
  const char* meets = murphree == 1 ? "the operating line meets the equilibrium curve"
                                    : "the operating line meets the pseudo-equilibrium curve";
  return on_curve(curve, [&](const auto& c) {
    const auto walk_on = [&](auto plate) {
      const auto walk_recording = [&](auto record) {
        return walk(lines, c, lines.xd, lines.xb, lines.intersection.x, meets, plate, record, most);
      };
      if (table == nullptr) return walk_recording([](int /*n*/, double /*x*/, double /*y*/) {});
      return walk_recording([&](int n, double x, double y) {
        table->push_back(Stage{n, x, y, lines.section(x), c.temperature(x)});
      });
    };
    // Ideal plates apart, so that their walk is the bare loop of the curve and the lines.
    if (murphree == 1) return walk_on(EquilibriumPlate{});
    return walk_on(murphree_plate);
  });
}

Staircase step_diagonal(double xd, double xb, const Equilibrium& curve) {
  return on_curve(curve, [&](const auto& c) {
    return walk(Diagonal{}, c, xd, xb, -1.0, "the equilibrium curve meets the diagonal",
                EquilibriumPlate{}, [](int /*n*/, double /*x*/, double /*y*/) {});
  });
}

}  // namespace mt::design
