// The minimum reflux: the smallest R at which neither operating line rises above the equilibrium
// curve anywhere on [xb, xd], and where they first touch it (the pinch). Reflux ratios are L/D;
// never below 0, which a feed that brings all the liquid the top needs gives.
#pragma once

#include "design/equilibrium.h"
#include "design/records.h"
#include "design/sections.h"

namespace mt::design {

struct MinimumReflux {
  double reflux = 0;
  Pinch pinch;
  /// A shaped column whose every section works with no reflux at all (a stripping column: the
  /// feed onto the top stage); the minimum is then 0.
  bool works_without_reflux = false;
};

/// For a constant relative volatility the feed pinch in closed form (its curve is concave, so no
/// tangent pinch exists). For any other curve the larger of the feed pinch and a tangent pinch
/// inside a section, found from a scan over the knots and a grid and refined by minimisation.
/// A feed pinch is reported with section rectifying. Where the stripping section would have
/// no vapour at that reflux, the minimum is the boil-up limit, V' = 0, the least reflux at
/// which the column works at all. Throws SpecError on "equilibrium" where
/// the curve does not lie above the diagonal between xb and xd. Needs checked inputs.
MinimumReflux minimum_reflux(const DesignSpec& inputs, const Equilibrium& curve);

/// The same for a shaped column: the least R at which every section below the top has positive
/// liquid and vapour and no section's line rises above the curve over its span, the pinch naming
/// its kind and section_index. Event pinches (where an event's q-line meets the curve inside
/// [xb, xd]) in closed form; for a curve that is not a constant α, tangents inside each
/// section's span, found by a scan and minimisation and repeated while the spans move. Throws
/// SpecError on "equilibrium" as minimum_reflux does.
MinimumReflux minimum_reflux_of_sections(const ColumnEvents& c, const Equilibrium& curve);

}  // namespace mt::design
