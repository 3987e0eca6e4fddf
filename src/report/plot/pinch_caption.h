// How the plots name what binds at the minimum reflux: a pinch where the operating lines touch
// the curve (on the feed line, or a tangent inside a section), or the boil-up limit where the
// stripping section runs out of vapour, which is no pinch. Pango markup.
#pragma once

#include <string>

#include "design/records.h"

namespace mt::report {

/// The legend's entry for the pinch marker: "Pinch (feed)", "Pinch (tangent, stripping)",
/// "Boil-up limit, V′ = 0", "No-liquid limit, L = 0" (a draw taking a section's liquid).
std::string pinch_legend(const design::Pinch& pinch);

/// The pinch after the minimum reflux in a title line: "feed pinch", "boil-up limit",
/// "no-liquid limit".
std::string pinch_figure(const design::Pinch& pinch);

}  // namespace mt::report
