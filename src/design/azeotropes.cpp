#include "design/azeotropes.h"

#include <boost/math/tools/toms748_solve.hpp>
#include <cstdint>

#include "design/errors.h"
#include "text/decimal.h"
#include "design/samples.h"

namespace mt::design {

std::vector<Azeotrope> find_azeotropes(const Equilibrium& curve) {
  if (curve.alpha()) return {};
  const auto excess = [&](double x) { return curve.y(x) - x; };
  std::vector<Azeotrope> found;
  const auto add = [&](double x) { found.push_back({x, curve.temperature(x)}); };
  // Both ends lie on the diagonal, so only samples inside count. A crossing shows as opposite
  // signs at two samples. Samples exactly on the diagonal between them hold the azeotrope (at
  // the first), as does a table's stretch along the diagonal up to x = 1; the sign coming back
  // the same after them is a touch, not an azeotrope.
  const std::vector<double> xs = samples(curve, 0, 1, 64);
  double last = 0;
  double last_excess = 0;
  double on_diagonal = -1;  // the first sample of a run on the diagonal; −1 for none
  for (std::size_t i = 1; i + 1 < xs.size(); ++i) {
    const double e = excess(xs[i]);
    if (e == 0) {
      if (on_diagonal < 0) on_diagonal = xs[i];
      continue;
    }
    if (last_excess != 0 && (e > 0) != (last_excess > 0)) {
      if (on_diagonal >= 0) {
        add(on_diagonal);
      } else {
        std::uintmax_t iterations = 64;
        const auto root = boost::math::tools::toms748_solve(
            excess, last, xs[i], last_excess, e, boost::math::tools::eps_tolerance<double>(40),
            iterations);
        add((root.first + root.second) / 2);
      }
    }
    on_diagonal = -1;
    last = xs[i];
    last_excess = e;
  }
  if (on_diagonal >= 0 && last_excess != 0) add(on_diagonal);
  return found;
}

void check_azeotropes(const DesignSpec& inputs, const std::vector<Azeotrope>& azeotropes) {
  for (const Azeotrope& a : azeotropes) {
    if (!(a.x > inputs.xb && a.x < inputs.xd)) continue;
    const std::string where =
        "the curve crosses the diagonal at the azeotrope x = " + text::significant(a.x, 6) +
        ", which no column can pass: ";
    if (a.x < inputs.xf) throw SpecError("xb", where + "xb must lie with xf and xd above it");
    if (a.x > inputs.xf) throw SpecError("xd", where + "xd must lie with xb and xf below it");
    throw SpecError("xf", where + "xf must not lie on it");
  }
}

}  // namespace mt::design
