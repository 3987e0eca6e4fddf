// A column specification in one call, for the tests of the design model.
#pragma once

#include <memory>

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

/// `in` with its shape changed by `change`, a function of a design::ColumnShape&.
template <class Change>
design::DesignSpec reshaped(design::DesignSpec in, Change change) {
  design::ColumnShape shape = in.column_shape();
  change(shape);
  in.shape = std::make_shared<const design::ColumnShape>(shape);
  return in;
}

/// `in` with the shape `shape`.
inline design::DesignSpec with_shape(design::DesignSpec in, const design::ColumnShape& shape) {
  in.shape = std::make_shared<const design::ColumnShape>(shape);
  return in;
}

}  // namespace mt::testing
