#include "report/recordnames.h"

namespace mt::report {

const char* kindname(design::Pinch::Kind kind) {
  return kind == design::Pinch::Kind::feed ? "feed" : "tangent";
}

const char* sectionname(design::Section section) {
  return section == design::Section::rectifying ? "rectifying" : "stripping";
}

}  // namespace mt::report
