// A column specification in one call, for the tests of the design model.
#pragma once

#include "design/records.h"

namespace mt::testing {

/// The column xf, xd, xb with feed quality `q` at reflux ratio `reflux`, every plate ideal.
inline design::DesignSpec column(double xf, double xd, double xb, double q, double reflux) {
  design::DesignSpec in;
  in.xf = xf;
  in.xd = xd;
  in.xb = xb;
  in.q = q;
  in.reflux = reflux;
  return in;
}

/// The same column at `factor` times its minimum reflux in place of a reflux ratio.
inline design::DesignSpec by_factor(design::DesignSpec in, double factor) {
  in.reflux.reset();
  in.reflux_factor = factor;
  return in;
}

}  // namespace mt::testing
