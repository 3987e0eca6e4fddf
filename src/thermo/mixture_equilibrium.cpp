#include "thermo/mixture_equilibrium.h"

#include <algorithm>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "design/errors.h"
#include "design/records.h"
#include "text/decimal.h"

namespace mt::thermo {
namespace {

constexpr int coarse = 16;   // intervals of the first grid
constexpr int max_depth = 12;  // halvings of one of them, at most

struct Node {
  double x;
  BubblePoint b;
};

/// The cubic Hermite's value at the middle of an interval of width `h` from its ends' values
/// `a`, `b` and slopes `da`, `db`.
double hermite_middle(double a, double da, double b, double db, double h) {
  return (a + b) / 2 + h * (da - db) / 8;
}

BubblePoint solved(const BinarySystem& system, double x, double guess) {
  const BubblePoint b = bubble_point(system, x, guess);
  if (!(b.dydx > 0)) {
    throw design::SpecError("parameters",
                            "at x = " + text::significant(x, 3) +
                                " the vapour grows leaner as the liquid grows richer: this model's "
                                "liquid splits in two there, and one curve cannot stand for it");
  }
  return b;
}

/// Appends the nodes between `a` and `b`: the middle, solved, and on each side of it more
/// while the cubic through the ends missed the middle by more than 8 times a tolerance (the
/// error of a cubic Hermite falls 16-fold as its interval halves, so each half keeps within
/// half the tolerance).
void refine(const BinarySystem& system, const Node& a, const Node& b, int depth,
            std::vector<Node>& nodes) {
  const double h = b.x - a.x;
  const double t = hermite_middle(a.b.celsius, a.b.dtdx, b.b.celsius, b.b.dtdx, h);
  const Node m{(a.x + b.x) / 2, solved(system, (a.x + b.x) / 2, t)};
  const bool close = std::abs(hermite_middle(a.b.y, a.b.dydx, b.b.y, b.b.dydx, h) - m.b.y) <=
                         8 * MixtureEquilibrium::y_tolerance &&
                     std::abs(t - m.b.celsius) <= 8 * MixtureEquilibrium::t_tolerance;
  if (!close && depth < max_depth) refine(system, a, m, depth + 1, nodes);
  nodes.push_back(m);
  if (!close && depth < max_depth) refine(system, m, b, depth + 1, nodes);
}

/// The bubble points on a Chebyshev–Lobatto grid, which crowds towards the pure ends where a
/// dilute curve bends most, refined where the interpolation needs it.
std::vector<Node> tabulate(const BinarySystem& system) {
  std::vector<Node> nodes{{0, solved(system, 0, system.antoine[1].tsat(system.pressure_kpa))}};
  for (int i = 1; i <= coarse; ++i) {
    const double x = (1 - std::cos(std::numbers::pi * i / coarse)) / 2;
    const Node a = nodes.back();
    const Node b{x, solved(system, x, a.b.celsius + a.b.dtdx * (x - a.x))};
    refine(system, a, b, 0, nodes);
    nodes.push_back(b);
  }
  return nodes;
}

/// The root of `f` between `low` and `high`, where f changes sign, to full precision.
template <class F>
double root(F f, double low, double high) {
  std::uintmax_t iterations = 100;
  const auto [a, b] = boost::math::tools::toms748_solve(
      f, low, high, boost::math::tools::eps_tolerance<double>(), iterations);
  return (a + b) / 2;
}

}  // namespace

MixtureEquilibrium::MixtureEquilibrium(BinarySystem system, MixtureInfo info)
    : system_(std::move(system)), info_(std::move(info)) {
  std::vector<double> dydx, dtdx;
  for (const Node& n : tabulate(system_)) {
    xs_.push_back(n.x);
    ys_.push_back(n.b.y);
    ts_.push_back(n.b.celsius);
    dydx.push_back(n.b.dydx);
    dtdx.push_back(n.b.dtdx);
  }
  for (std::size_t i = 1; i + 1 < xs_.size(); ++i) {
    if ((dydx[i] - dydx[i - 1]) * (dydx[i + 1] - dydx[i]) < 0) knots_.push_back(xs_[i]);
  }
  y_.emplace(std::vector(xs_), std::vector(ys_), std::move(dydx));
  t_.emplace(std::vector(xs_), std::vector(ts_), std::move(dtdx));
  warnings_ = range_warnings();
}

double MixtureEquilibrium::y(double x) const {
  return std::clamp((*y_)(std::clamp(x, 0.0, 1.0)), 0.0, 1.0);
}

double MixtureEquilibrium::x(double y) const {
  y = std::clamp(y, 0.0, 1.0);
  const auto above = std::upper_bound(ys_.begin(), ys_.end(), y);
  if (above == ys_.end()) return 1;
  const auto i = static_cast<std::size_t>(above - ys_.begin()) - 1;
  if (ys_[i] == y) return xs_[i];
  return root([&](double u) { return (*y_)(u)-y; }, xs_[i], xs_[i + 1]);
}

std::vector<double> MixtureEquilibrium::knots() const { return knots_; }

std::optional<double> MixtureEquilibrium::temperature(double x) const {
  return (*t_)(std::clamp(x, 0.0, 1.0));
}

std::array<double, 2> MixtureEquilibrium::activity_coefficients(double x) const {
  const double x1 = std::clamp(x, 0.0, 1.0);
  const auto [ln_gamma1, ln_gamma2] = system_.model->ln_gamma(x1, *temperature(x1) + zero_celsius);
  return {std::exp(ln_gamma1), std::exp(ln_gamma2)};
}

std::string MixtureEquilibrium::describe() const {
  return "mixture " + info_.name + " (" + std::string(model_title(info_.model)) + ") at " +
         text::shortest(system_.pressure_kpa) + " kPa";
}

double MixtureEquilibrium::crossing(double low, double high, double celsius) const {
  return root([&](double u) { return (*t_)(u)-celsius; }, low, high);
}

std::vector<MixtureEquilibrium::Stretch> MixtureEquilibrium::out_of_range(std::size_t c) const {
  const Antoine& antoine = system_.antoine[c];
  const std::size_t last = xs_.size() - 1;
  // A component's vapour pressure does not count where it is absent: x = 0 for the first.
  const std::size_t absent = c == 0 ? 0 : last;
  const auto outside = [&](std::size_t i) { return i != absent && !antoine.in_range(ts_[i]); };
  std::vector<Stretch> stretches;
  for (std::size_t i = 0; i <= last; ++i) {
    if (!outside(i)) continue;
    std::size_t j = i;
    while (j < last && outside(j + 1)) ++j;
    const bool hot = ts_[i] > antoine.tmax;
    // The stretch ends where the temperature crosses the range's end, or at the absent end.
    const auto edge = [&](std::size_t in, std::size_t out) {
      if (!antoine.in_range(ts_[out])) return xs_[out];
      return crossing(xs_[std::min(in, out)], xs_[std::max(in, out)],
                      hot ? antoine.tmax : antoine.tmin);
    };
    Stretch s{i == 0 ? xs_[0] : edge(i, i - 1), j == last ? xs_[last] : edge(j, j + 1), 0, hot};
    std::vector<double> ts(ts_.begin() + static_cast<long>(i), ts_.begin() + static_cast<long>(j) + 1);
    ts.push_back((*t_)(s.from));
    ts.push_back((*t_)(s.to));
    s.extreme = hot ? *std::max_element(ts.begin(), ts.end()) : *std::min_element(ts.begin(), ts.end());
    stretches.push_back(s);
    i = j;
  }
  return stretches;
}

std::vector<std::string> MixtureEquilibrium::range_warnings() const {
  std::vector<std::string> warnings;
  for (const std::size_t c : {0U, 1U}) {
    const Antoine& antoine = system_.antoine[c];
    for (const Stretch& s : out_of_range(c)) {
      const std::string where = s.from == 0 ? "below " + text::significant(s.to, 3)
                                : s.to == 1 ? "above " + text::significant(s.from, 3)
                                            : "between " + text::significant(s.from, 3) +
                                                  " and " + text::significant(s.to, 3);
      // The range's end is crossed where the stretch begins or ends; the extreme is as far as
      // the bubble points go beyond it (at an absent end, the other component's boiling point).
      const std::string bound = text::shortest(s.hot ? antoine.tmax : antoine.tmin);
      std::string warning = info_.components[c] + ": for x " + where + " the bubble points ";
      warning += s.hot ? "rise above " : "fall below ";
      warning += bound + " °C, the " + (s.hot ? "top" : "bottom") + " of the " + text::shortest(antoine.tmin) +
                 " to " + text::shortest(antoine.tmax) + " °C over which its Antoine constants were fitted, to " +
                 text::fixed(s.extreme, 1) + " °C; its vapour pressure there is extrapolated";
      warnings.push_back(std::move(warning));
    }
  }
  return warnings;
}

}  // namespace mt::thermo
