// The records a run passes between the dialogue and the construction.
// Mole fractions are those of the more volatile component; pixel lengths are 16-bit, in the plot's
// own space (400 pixels per unit mole fraction, heights measured up from the baseline).
#pragma once

#include <cstdint>

namespace mt {

/// The six design data in dialogue order. After the dialogue 0 < xb < xf < xd < 1 and 1 <= f <= 3;
/// rr and a are taken as typed.
struct DesignInputs {
  float xf = 0;        ///< feed mole fraction
  float xd = 0;        ///< distillate mole fraction
  float xb = 0;        ///< bottom-product mole fraction
  std::int16_t f = 0;  ///< feed condition: 1 saturated liquid, 2 saturated vapour, 3 half vapour
  float rr = 0;        ///< reflux ratio
  float a = 0;         ///< relative volatility
};

/// The operating lines in pixel space.
struct OperatingLines {
  std::int16_t c = 0;   ///< rectifying line's intercept on the y axis
  std::int16_t xq = 0;  ///< column where the feed line meets the rectifying line
  std::int16_t yq = 0;  ///< height of that point
  float solm = 0;       ///< stripping line's slope
  std::int16_t solc = 0;  ///< stripping line's intercept: Y = solm·X + solc
  bool operator==(const OperatingLines&) const = default;
};

}  // namespace mt
