#include "report/jsonnumber.h"

#include <cmath>

namespace mt::report {

nlohmann::ordered_json jsonnumber(std::optional<double> value) {
  if (!value || !std::isfinite(*value)) return nullptr;
  return *value;
}

nlohmann::ordered_json jsoncount(std::optional<int> value) {
  if (!value) return nullptr;
  return *value;
}

}  // namespace mt::report
