#include "design/input_check.h"

#include <cmath>

#include "design/errors.h"

namespace mt::design {
namespace {

constexpr const char* order = " (0 < xb < xf < xd < 1)";

/// Out of line and cold, so that the checks themselves stay a few comparisons: a batch makes
/// them for every row.
[[noreturn, gnu::cold, gnu::noinline]] void refuse(const char* option, const char* reason, const char* tail) {
  throw SpecError(option, std::string(reason) + tail);
}

void fraction(const char* option, double value) {
  // Written so that NaN fails every test.
  if (!(value > 0 && value < 1)) refuse(option, "must be a mole fraction strictly between 0 and 1", order);
}

void positive(const char* option, double value, const char* meaning) {
  if (!(value > 0 && std::isfinite(value))) refuse(option, "must be a finite number greater than 0", meaning);
}

}  // namespace

void check_inputs(const DesignSpec& inputs) {
  check_column(inputs);
  if (inputs.reflux && inputs.reflux_factor)
    throw SpecError("reflux", "give the reflux or the reflux factor, not both");
  if (!inputs.reflux && !inputs.reflux_factor)
    throw SpecError("reflux", "give the reflux or the reflux factor");
  if (inputs.reflux) positive("reflux", *inputs.reflux, " (R = L/D)");
  if (inputs.reflux_factor) positive("reflux_factor", *inputs.reflux_factor, " (R = factor · Rmin)");
}

void check_column(const DesignSpec& inputs) {
  fraction("xf", inputs.xf);
  fraction("xd", inputs.xd);
  fraction("xb", inputs.xb);
  if (!(inputs.xd > inputs.xf)) refuse("xd", "must be above xf", order);
  if (!(inputs.xb < inputs.xf)) refuse("xb", "must be below xf", order);
  if (!(std::abs(inputs.q) <= q_most))
    refuse("q",
           "must be a finite number from -1e+06 to 1e+06 (above 1 a subcooled liquid, 1 a "
           "saturated liquid, 0 a saturated vapour, below 0 a superheated vapour)",
           "");
  if (!(inputs.murphree > 0 && inputs.murphree <= 1))
    refuse("murphree", "must be a number in (0, 1]: the Murphree vapour efficiency", "");
}

}  // namespace mt::design
