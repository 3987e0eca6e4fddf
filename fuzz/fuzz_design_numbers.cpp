// The design model on arbitrary finite doubles, decoded 8 bytes each: a column designed, swept or
// given the least reflux for a number of stages, on a constant relative volatility or a small
// table. Every outcome is a SpecError naming the input at fault or a design that holds what every
// design holds (fuzz_checks.h); the least reflux for N stages must give a column of at most N.
// The sweep's COUNT and the stages asked for are bounded, so that one input stays quick.
//
// Layout (FuzzedDataProvider): the doubles from the front, the choices from the back.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "design/column.h"
#include "design/constant_alpha.h"
#include "design/errors.h"
#include "design/sweep.h"
#include "design/table.h"
#include "fuzz_checks.h"
#include "fuzz_inputs.h"

namespace {

using mt::fuzz::require;
using mt::fuzz::take_double;

/// A table of 1 to 8 points inside the unit square, x and y each sorted: often a curve, sometimes
/// one the table refuses (equal x, y below x at an end).
std::vector<mt::design::Point> table_points(FuzzedDataProvider& in) {
  const int n = in.ConsumeIntegralInRange(1, 8);
  std::vector<double> xs, ys;
  for (int i = 0; i < n; ++i) {
    xs.push_back(in.ConsumeProbability<double>());
    ys.push_back(in.ConsumeProbability<double>());
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  std::vector<mt::design::Point> points;
  for (int i = 0; i < n; ++i) points.push_back({xs[i], ys[i]});
  return points;
}

enum class Operation { design, sweep, stages };

void run(Operation op, FuzzedDataProvider& in, mt::design::DesignSpec spec, const mt::design::Equilibrium& curve) {
  const bool by_factor = in.ConsumeBool();
  switch (op) {
    case Operation::design: {
      const auto reflux = take_double(in);
      if (!reflux) return;
      (by_factor ? spec.reflux_factor : spec.reflux) = *reflux;
      mt::fuzz::check_design(mt::design::design_column(spec, curve));
      return;
    }
    case Operation::sweep: {
      mt::design::RefluxRange range;
      const auto from = take_double(in);
      const auto to = take_double(in);
      if (!from || !to) return;
      range.of = by_factor ? mt::design::RefluxRange::Of::reflux_factor : mt::design::RefluxRange::Of::reflux;
      range.from = *from;
      range.to = *to;
      range.count = in.ConsumeIntegralInRange(0, 24);
      range.geometric = in.ConsumeBool();
      mt::fuzz::check_sweep(mt::design::sweep_reflux(spec, curve, range));
      return;
    }
    case Operation::stages: {
      const int stages = in.ConsumeIntegralInRange(-1, 300);
      const double reflux = mt::design::reflux_for_stages(spec, curve, stages);
      require(std::isfinite(reflux) && reflux > 0, "the least reflux for N stages finite and positive");
      spec.reflux = reflux;
      const mt::design::DesignResult r = mt::design::design_column(spec, curve);
      mt::fuzz::check_design(r);
      require(!r.infinite && r.stages && *r.stages <= stages, "N stages suffice at the least reflux for them");
      return;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const auto op = static_cast<Operation>(in.ConsumeIntegralInRange(0, 2));
  const int curve_kind = in.ConsumeIntegralInRange(0, 2);
  mt::design::DesignSpec spec;
  const auto xf = take_double(in), xd = take_double(in), xb = take_double(in), q = take_double(in);
  const auto murphree = take_double(in);
  if (!xf || !xd || !xb || !q || !murphree) return -1;
  spec.xf = *xf;
  spec.xd = *xd;
  spec.xb = *xb;
  spec.q = *q;
  spec.murphree = *murphree;
  try {
    std::unique_ptr<const mt::design::Equilibrium> curve;
    if (curve_kind == 0) {
      const auto alpha = take_double(in);
      if (!alpha) return -1;
      curve = std::make_unique<mt::design::ConstantAlpha>(*alpha);
    } else {
      const auto how = curve_kind == 1 ? mt::design::Interpolation::pchip : mt::design::Interpolation::linear;
      curve = std::make_unique<mt::design::TableEquilibrium>(table_points(in), how, "table");
    }
    run(op, in, spec, *curve);
  } catch (const mt::design::SpecError&) {
    // an input out of its range, or a column the curve cannot make: named, with the range
  }
  return 0;
}
