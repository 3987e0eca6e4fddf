// The words the reports use for the design records' enumerations: "feed"/"tangent"/"boilup" for
// what binds at the minimum reflux, "rectifying"/"stripping" for a section. The same words in every output format.
#pragma once

#include "design/records.h"

namespace mt::report {

const char* kind_name(design::Pinch::Kind kind);
const char* section_name(design::Section section);

}  // namespace mt::report
