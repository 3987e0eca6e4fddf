#include "design/inputcheck.h"

#include <cmath>

namespace mt::design {
namespace {

constexpr const char* order = " (0 < xb < xf < xd < 1)";

void fraction(const char* option, double value) {
  // Written so that NaN fails every test.
  if (!(value > 0 && value < 1))
    throw SpecError(option,
                    std::string("must be a mole fraction strictly between 0 and 1") + order);
}

void positive(const char* option, double value, const char* meaning) {
  if (!(value > 0 && std::isfinite(value)))
    throw SpecError(option, std::string("must be a finite number greater than 0") + meaning);
}

}  // namespace

void checkinputs(const DesignSpec& inputs) {
  checkcolumn(inputs);
  if (inputs.reflux && inputs.refluxfactor)
    throw SpecError("reflux", "give the reflux or the reflux factor, not both");
  if (!inputs.reflux && !inputs.refluxfactor)
    throw SpecError("reflux", "give the reflux or the reflux factor");
  if (inputs.reflux) positive("reflux", *inputs.reflux, " (R = L/D)");
  if (inputs.refluxfactor) positive("reflux_factor", *inputs.refluxfactor, " (R = factor · Rmin)");
}

void checkcolumn(const DesignSpec& inputs) {
  fraction("xf", inputs.xf);
  fraction("xd", inputs.xd);
  fraction("xb", inputs.xb);
  if (!(inputs.xd > inputs.xf)) throw SpecError("xd", std::string("must be above xf") + order);
  if (!(inputs.xb < inputs.xf)) throw SpecError("xb", std::string("must be below xf") + order);
  if (!std::isfinite(inputs.q))
    throw SpecError("q",
                    "must be a finite number (any real: above 1 a subcooled liquid, 1 a "
                    "saturated liquid, 0 a saturated vapour, below 0 a superheated vapour)");
  if (!(inputs.murphree > 0 && inputs.murphree <= 1))
    throw SpecError("murphree", "must be a number in (0, 1]: the Murphree vapour efficiency");
}

}  // namespace mt::design
