// Numbers as JSON values in every JSON the program writes: a JSON number, or null where the
// value does not exist; no NaN or infinity ever reaches the output. nlohmann-json writes them
// in the shortest form that reads back to the same double.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

namespace mt::report {

nlohmann::ordered_json json_number(std::optional<double> value);
nlohmann::ordered_json json_count(std::optional<int> value);

}  // namespace mt::report
