#include "construction/stepping.h"

#include <array>
#include <bitset>
#include <memory>

#include "construction/arithmetic.h"
#include "construction/pixel_space.h"

namespace mt {
namespace {

using i16 = std::int16_t;
constexpr i16 blue = 1;

/// Tells when the walk's state repeats. The state at a horizontal step is the current point.
/// After the first horizontal step a point's height follows from its column alone (the vertical
/// step before it depends on nothing else), so the columns of those states identify them; the
/// first state is kept apart. While every horizontal step moves left the columns fall and none
/// can repeat, so the first few are only listed; from the first step that does not move left (or
/// once the list is full) they go into a set with one bit per column, which a normal staircase
/// never pays for.
class StateMemory {
 public:
  StateMemory(i16 x, i16 y) : first_x_(x), first_y_(y) {}

  /// Records the state (x, y) at a horizontal step after the first, whose predecessor began in
  /// column previous_x; true when the walk has been in it before.
  bool repeats(i16 x, i16 y, i16 previous_x) {
    if (x == first_x_ && y == first_y_) return true;
    if (!seen_) {
      if (x < previous_x && listed_ < columns_.size()) {
        columns_[listed_++] = x;
        return false;
      }
      seen_ = std::make_unique<std::bitset<65536>>();
      for (std::size_t i = 0; i < listed_; ++i) (*seen_)[static_cast<std::uint16_t>(columns_[i])] = true;
    }
    auto bit = (*seen_)[static_cast<std::uint16_t>(x)];
    if (bit) return true;
    bit = true;
    return false;
  }

 private:
  i16 first_x_, first_y_;
  std::array<i16, 64> columns_;
  std::size_t listed_ = 0;
  std::unique_ptr<std::bitset<65536>> seen_;
};

/// The equilibrium step from height y1: the column on the curve at that height.
i16 equilibrium_column(i16 y1, float a) {
  float yy = static_cast<float>(y1);  // exact
  yy = static_cast<float>(static_cast<ext>(yy) / pixel_space::scale);  // a 16-bit height over 400: no fault
  // a − 1; that times yy; a minus that product; yy divided by that difference.
  const ext ea = a;
  const float xx = store_float(yy / (ea - (ea - 1) * yy));
  return pixel(scaled(xx));
}

/// The operating-line step at column x2: the height of the section's line there. The rectifying
/// line is grouped as its slope (pd − c) / pd, rounded, times the column, plus c. The feed line's
/// end on the same line takes the difference times the column first (operating_lines.cpp), which
/// truncates a pixel away wherever the height is whole but the slope is not (pd = 200, c = −714 at
/// column 100: −256 here, −257 there). The staircase, and so the plate count, are defined by this
/// grouping: do not share a formula with the drawing.
i16 operating_height(i16 x2, bool rectifying, ext pd, const OperatingLines& lines) {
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
  std::optional<i16> plate_x;  // column where the last horizontal step began
  for (;;) {
    c1 = static_cast<i16>(c1 + 1);
    const bool rectifying = x1 > lines.xq;
    i16 x2, y2;
    if (c1 % 2 != 0) {
      if (plate_x && memory.repeats(x1, y1, *plate_x)) return std::nullopt;
      plate_x = x1;
      y2 = y1;
      x2 = equilibrium_column(y2, a);
      surface.line(x1, row(y1), x2, row(y2));
      c2 = static_cast<i16>(c2 + 1);
    } else {
      x2 = x1;
      y2 = operating_height(x2, rectifying, pd, lines);
      surface.line(x1, row(y1), x2, row(y2));
    }
    x1 = x2;
    y1 = y2;
    if (pb >= x1) return c2;
  }
}

}  // namespace mt
