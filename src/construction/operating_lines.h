// The three operating lines in pixel space: the rectifying line from the distillate point to its
// intercept on the y axis, the feed line for the feed condition up to the rectifying line, and the
// stripping line from the bottom-product point to where those two met. Drawn in the current colour.
#pragma once

#include "construction/records.h"
#include "raster/surface.h"

namespace mt {

/// Draws the three lines and returns their values. Degenerate designs (a reflux ratio of −1,
/// parallel lines, a vertical stripping line) end in an ArithmeticFault, the lines drawn before
/// it staying on the surface.
OperatingLines drawoperatinglines(Surface& surface, const DesignInputs& in);

}  // namespace mt
