#include "construction/stepping.h"

#include <bitset>

#include "construction/arithmetic.h"

namespace mt {
namespace {

using i16 = std::int16_t;
constexpr i16 blue = 1;

/// Remembers the states the walk has been in at its horizontal steps, to tell when it repeats.
/// The state is the current point. After the first horizontal step a point's height follows from
/// its column alone (the vertical step before it depends on nothing else), so one bit per column
/// records every later state exactly; the first state is kept apart.
class StateMemory {
 public:
  explicit StateMemory(i16 x, i16 y) : firstx_(x), firsty_(y) {}
  /// Records the state at a horizontal step; true when the walk has been in it before.
  bool repeats(i16 x, i16 y) {
    if (first_) {
      first_ = false;
      return false;
    }
    if (x == firstx_ && y == firsty_) return true;
    auto bit = seen_[static_cast<std::uint16_t>(x)];
    if (bit) return true;
    bit = true;
    return false;
  }

 private:
  i16 firstx_, firsty_;
  bool first_ = true;
  std::bitset<65536> seen_;
};

/// The equilibrium step from height y1: the column on the curve at that height.
i16 equilibriumcolumn(i16 y1, float a) {
  float yy = static_cast<float>(y1);  // exact
  yy = storefloat(static_cast<ext>(yy) / 400.0f);
  // a − 1; that times yy; a minus that product; yy divided by that difference.
  const ext ea = a;
  const float xx = storefloat(yy / (ea - (ea - 1) * yy));
  return pixel(scaled(xx));
}

/// The operating-line step at column x2: the height of the section's line there.
i16 operatingheight(i16 x2, bool rectifying, ext pd, const OperatingLines& lines) {
  if (rectifying) return pixel(((pd - lines.c) / pd) * x2 + lines.c);
  return pixel(static_cast<ext>(x2) * lines.solm + lines.solc);
}

}  // namespace

std::optional<std::int16_t> stepstages(Surface& surface, float xd, float xb, float a,
                                       const OperatingLines& lines) {
  i16 c1 = 0, c2 = 0;
  surface.setcolor(blue);
  const ext pd = scaled(xd), pb = scaled(xb);
  i16 x1 = pixel(pd), y1 = x1;
  StateMemory memory(x1, y1);
  for (;;) {
    c1 = static_cast<i16>(c1 + 1);
    const bool rectifying = x1 > lines.xq;
    i16 x2, y2;
    if (c1 % 2 != 0) {
      if (memory.repeats(x1, y1)) return std::nullopt;
      y2 = y1;
      x2 = equilibriumcolumn(y2, a);
      surface.line(x1, row(y1), x2, row(y2));
      c2 = static_cast<i16>(c2 + 1);
    } else {
      x2 = x1;
      y2 = operatingheight(x2, rectifying, pd, lines);
      surface.line(x1, row(y1), x2, row(y2));
    }
    x1 = x2;
    y1 = y2;
    if (pb >= x1) return c2;
  }
}

}  // namespace mt
