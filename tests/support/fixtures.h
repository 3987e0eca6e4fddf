// Small fixtures shared by the tests: shorthands for the calls a surface logs and for design
// data. The surface itself is raster/headlesssurface.h.
#pragma once

#include <vector>

#include "construction/records.h"
#include "raster/framebuffer.h"
#include "raster/headless_surface.h"

namespace mt::testing {

inline DrawCall line(int x1, int y1, int x2, int y2, int colour = 15) {
  return {DrawCall::Kind::line, static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1),
          static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2),
          static_cast<std::uint8_t>(colour)};
}

/// The lines of `calls`, in order.
inline std::vector<DrawCall> lines(const CallLog& calls) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls)
    if (c.kind == DrawCall::Kind::line) out.push_back(c);
  return out;
}

inline DesignInputs design(float xf, float xd, float xb, int f, float rr, float a) {
  return {xf, xd, xb, static_cast<std::int16_t>(f), rr, a};
}

}  // namespace mt::testing
