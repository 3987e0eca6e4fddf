// The whole construction over six arbitrary values, as the reads could give them: any finite
// single-precision bit patterns (subnormals, zeros, ±FLT_MAX), the compositions ordered
// 0 < xb < xf < xd < 1 as the dialogue insists, the feed code 1..3. It must end with a plate
// count, a pinch or an arithmetic fault, with a bounded staircase.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "construction/arithmetic.h"
#include "construction/diagram.h"
#include "raster/headless_surface.h"

namespace {

float take_float(const std::uint8_t* p) {
  float v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Layout: xf, xd, xb as 4 bytes each (any order: sorted below), f as 1 byte, rr and a as 4 each.
constexpr std::size_t input_size = 3 * 4 + 1 + 2 * 4;

// The walk stops at its first repeated state; there are at most 65536 + 1 of them, each a
// horizontal and a vertical step.
constexpr std::size_t max_segments = 2 * 65536 + 2;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < input_size) return -1;  // not kept in the corpus; bytes beyond the six values are unused
  std::array<float, 3> x{};
  for (std::size_t i = 0; i < 3; ++i) {
    // A negative composition is refused by the dialogue; its magnitude is as good a case.
    x[i] = std::fabs(take_float(data + 4 * i));
    if (!(x[i] > 0 && x[i] < 1)) return -1;
  }
  std::sort(x.begin(), x.end());
  if (x[0] == x[1] || x[1] == x[2]) return -1;
  mt::DesignInputs in;
  in.xb = x[0];
  in.xf = x[1];
  in.xd = x[2];
  in.f = static_cast<std::int16_t>(data[12] % 3 + 1);
  in.rr = take_float(data + 13);
  in.a = take_float(data + 17);
  if (!std::isfinite(in.rr) || !std::isfinite(in.a)) return -1;  // the reads never give these

  mt::HeadlessSurface s;
  try {
    const std::optional<std::int16_t> c2 = mt::draw_diagram(s.surface, in);
    (void)c2;
  } catch (const mt::ArithmeticFault& fault) {
    const std::string word = fault.word();
    if (word != "Domain" && word != "Divide by 0" && word != "Overflow") std::abort();
  }
  // Frame, curve, markers and lines come to fewer than 500 calls before the staircase.
  if (s.surface.calls().size() > max_segments + 500) std::abort();
  return 0;
}
