#include "design/flows.h"

namespace mt::design {

Flows columnflows(const DesignSpec& inputs, double reflux) {
  Flows f;
  f.distillate = (inputs.xf - inputs.xb) / (inputs.xd - inputs.xb);
  f.bottoms = 1 - f.distillate;
  f.liquidrectifying = reflux * f.distillate;
  f.vapourrectifying = (reflux + 1) * f.distillate;
  f.liquidstripping = f.liquidrectifying + inputs.q;
  f.vapourstripping = f.vapourrectifying - (1 - inputs.q);
  f.boilupratio = f.vapourstripping / f.bottoms;
  return f;
}

double refluxforvapour(const DesignSpec& inputs) {
  const double distillate = (inputs.xf - inputs.xb) / (inputs.xd - inputs.xb);
  return (1 - inputs.q) / distillate - 1;
}

}  // namespace mt::design
