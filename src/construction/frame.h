// The diagram's frame, equilibrium curve and composition markers, drawn in white. Pixel lengths
// are trunc(400·v) of single-precision mole fractions; a height Y is drawn at screen row 450 − Y.
#pragma once

#include "raster/surface.h"

namespace mt {

/// The x axis, the y axis, the diagonal y = x, and ten ticks on each axis: 23 lines.
void drawframe(Surface& surface);

/// The equilibrium curve y = a·x / ((a − 1)·x + 1) as 401 points, sampled at x = 0, 0.0025, ...
/// with the sample accumulated in single precision (so its rounding drifts, as it does).
void drawcurve(Surface& surface, float a);

/// A vertical line from the x axis up to the diagonal at each of xd, xb and xf.
void drawmarkers(Surface& surface, float xd, float xb, float xf);

}  // namespace mt
