// The words the reports use for the design records' enumerations: "feed"/"tangent"/"boilup" for
// what binds at the minimum reflux, "rectifying"/"stripping" for a section, "feed"/"liquid_draw"/"vapour_draw" for a shaped
// column's event. The same words in every output format.
#pragma once

#include "design/records.h"

namespace mt::report {

const char* kind_name(design::Pinch::Kind kind);
const char* section_name(design::Section section);
/// "feed", "liquid_draw", "vapour_draw".
const char* event_name(design::Event::Kind kind);

}  // namespace mt::report
