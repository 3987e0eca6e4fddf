#include "report/json_number.h"

#include <cmath>

namespace mt::report {

nlohmann::ordered_json json_number(std::optional<double> value) {
  if (!value || !std::isfinite(*value)) return nullptr;
  return *value;
}

nlohmann::ordered_json json_count(std::optional<int> value) {
  if (!value) return nullptr;
  return *value;
}

}  // namespace mt::report
