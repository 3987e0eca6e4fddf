#include "report/recordnames.h"

namespace mt::report {

const char* kindname(design::Pinch::Kind kind) {
  switch (kind) {
    case design::Pinch::Kind::feed: return "feed";
    case design::Pinch::Kind::tangent: return "tangent";
    case design::Pinch::Kind::boilup: return "boilup";
  }
  return "feed";
}

const char* sectionname(design::Section section) {
  return section == design::Section::rectifying ? "rectifying" : "stripping";
}

}  // namespace mt::report
