#include "construction/frame.h"

#include "construction/arithmetic.h"
#include "construction/pixel_space.h"

namespace mt {
namespace {
using pixel_space::baseline;
constexpr auto right = static_cast<std::int16_t>(pixel_space::scale);  // column of mole fraction 1
constexpr auto top = static_cast<std::int16_t>(baseline - right);    // row of mole fraction 1
constexpr auto tick_spacing = static_cast<std::int16_t>(right / 10);  // 0.1 mole fraction
constexpr std::int16_t tick_length = 5;
constexpr double curve_step = 0.0025;  // double precision, added to a single-precision sample
constexpr std::int16_t white = 15;
}  // namespace

void drawframe(Surface& surface) {
  surface.line(0, baseline, right, baseline);
  surface.line(0, baseline, 0, top);
  surface.line(0, baseline, right, top);
  for (std::int16_t d = tick_spacing; d <= right; d = static_cast<std::int16_t>(d + tick_spacing)) {
    const auto r = static_cast<std::int16_t>(baseline - d);
    surface.line(0, r, tick_length, r);
    surface.line(d, baseline, d, static_cast<std::int16_t>(baseline - tick_length));
  }
}

void drawcurve(Surface& surface, float a) {
  // For a = 0 or a >= 1e-35 the denominator stays positive and every ordinate lies in [0, 1], so
  // no point can fault and the flags need not be read at each one (reading them waits for the
  // arithmetic to drain). Below, ordinates can be unbounded: each one is checked.
  const bool fault_free = a == 0 || a >= 1e-35f;
  float xx = 0;
  while (xx <= 1) {
    // Numerator a·xx; denominator (a − 1)·xx, plus 1; then the quotient.
    const ext ea = a, ex = xx;
    const ext quotient = (ea * ex) / ((ea - 1) * ex + 1);
    const float yy = fault_free ? static_cast<float>(quotient) : store_float(quotient);
    const std::int16_t x = pixel(scaled(xx));
    const std::int16_t y = pixel(scaled(yy));
    surface.putpixel(x, row(y), white);
    xx = static_cast<float>(static_cast<ext>(xx) + static_cast<ext>(curve_step));
  }
}

void drawmarkers(Surface& surface, float xd, float xb, float xf) {
  for (float v : {xd, xb, xf}) {
    const std::int16_t s = pixel(scaled(v));
    surface.line(s, baseline, s, row(s));
  }
}

}  // namespace mt
