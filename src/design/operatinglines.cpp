#include "design/operatinglines.h"

#include <cmath>

#include "design/flows.h"
#include "design/qline.h"
#include "design/records.h"

namespace mt::design {

OperatingLines operatinglines(const DesignSpec& inputs, double reflux, const Flows& flows) {
  OperatingLines lines;
  lines.xd = inputs.xd;
  lines.xb = inputs.xb;
  lines.rectifyingslope = reflux / (reflux + 1);
  lines.strippingslope = flows.liquidstripping / flows.vapourstripping;
  // On the rectifying line, y − x = (xd − y)/R; on the feed line y − x = t and xd − y =
  // (xd − xf) − tq: together t(q + R) = xd − xf.
  lines.intersection =
      qlinepoint(inputs.xf, inputs.q, (inputs.xd - inputs.xf) / (inputs.q + reflux));
  return lines;
}

std::optional<OperatingLines> min_reflux_lines(const DesignSpec& inputs, double refluxmin) {
  const OperatingLines lines = operatinglines(inputs, refluxmin, columnflows(inputs, refluxmin));
  const Point& p = lines.intersection;
  if (!std::isfinite(lines.rectifyingslope) || !std::isfinite(p.x) || !std::isfinite(p.y))
    return std::nullopt;
  return lines;
}

}  // namespace mt::design
