#include "construction/diagram.h"

#include "construction/arithmetic.h"
#include "construction/frame.h"
#include "construction/operating_lines.h"
#include "construction/stepping.h"

namespace mt {

std::optional<std::int16_t> draw_diagram(Surface& surface, const DesignInputs& in) {
  clear_faults();  // nothing raised before the construction counts
  drawframe(surface);
  drawcurve(surface, in.a);
  drawmarkers(surface, in.xd, in.xb, in.xf);
  const OperatingLines lines = drawoperatinglines(surface, in);
  return stepstages(surface, in.xd, in.xb, in.a, lines);
}

}  // namespace mt
