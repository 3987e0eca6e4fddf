#include "design/samples.h"

#include <algorithm>

namespace mt::design {

std::vector<double> samples(const Equilibrium& curve, double lo, double hi, int intervals) {
  std::vector<double> xs;
  const std::vector<double> knots = curve.knots();
  xs.reserve(static_cast<std::size_t>(intervals) + 1 + knots.size());
  for (int i = 0; i <= intervals; ++i) xs.push_back(lo + (hi - lo) * i / intervals);
  // Exact ends: lo + (hi − lo) may round away from hi.
  xs.back() = hi;
  for (const double k : knots)
    if (k > lo && k < hi) xs.push_back(k);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  return xs;
}

}  // namespace mt::design
