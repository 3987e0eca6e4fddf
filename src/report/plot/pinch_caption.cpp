#include "report/plot/pinch_caption.h"

#include "report/record_names.h"

namespace mt::report {

std::string pinch_legend(const design::Pinch& pinch) {
  switch (pinch.kind) {
    case design::Pinch::Kind::feed: return "Pinch (feed)";
    case design::Pinch::Kind::tangent: return std::string("Pinch (tangent, ") + section_name(pinch.section) + ")";
    case design::Pinch::Kind::boilup: return "Boil-up limit, V′ = 0";
    case design::Pinch::Kind::no_liquid: return "No-liquid limit, L = 0";
  }
  return "Pinch";
}

std::string pinch_figure(const design::Pinch& pinch) {
  if (pinch.kind == design::Pinch::Kind::boilup) return "boil-up limit";
  if (pinch.kind == design::Pinch::Kind::no_liquid) return "no-liquid limit";
  return std::string(kind_name(pinch.kind)) + " pinch";
}

}  // namespace mt::report
