#include "design/flows.h"

namespace mt::design {

Flows column_flows(const DesignSpec& inputs, double reflux) {
  Flows f;
  f.distillate = (inputs.xf - inputs.xb) / (inputs.xd - inputs.xb);
  f.bottoms = 1 - f.distillate;
  f.liquid_rectifying = reflux * f.distillate;
  f.vapour_rectifying = (reflux + 1) * f.distillate;
  f.liquid_stripping = f.liquid_rectifying + inputs.q;
  f.vapour_stripping = f.vapour_rectifying - (1 - inputs.q);
  f.boilup_ratio = f.vapour_stripping / f.bottoms;
  return f;
}

double reflux_for_vapour(const DesignSpec& inputs) {
  const double distillate = (inputs.xf - inputs.xb) / (inputs.xd - inputs.xb);
  return (1 - inputs.q) / distillate - 1;
}

}  // namespace mt::design
