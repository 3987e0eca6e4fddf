// The named parameters of an activity-coefficient model, as the command line gives them
// ("A12=1.6798,A21=0.9227") or the bundled data file holds them. Values are plain numbers in
// the units the model states; nothing here knows what a parameter means.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mt::thermo {

using Parameters = std::map<std::string, double, std::less<>>;

/// Reads "name=value,name=value" (blanks around names and values allowed; empty text gives no
/// parameters). Throws SpecError("parameters") for an item without '=', a value that is not a
/// finite number, or a name given twice.
Parameters parse_parameters(std::string_view text);

/// The values of `names` in that order, for `model`. Throws SpecError("parameters") when one is
/// missing or when `parameters` holds a name that is not among them.
std::vector<double> take_parameters(const Parameters& parameters, std::string_view model,
                                   const std::vector<std::string_view>& names);

/// The values of `required` and then of `optional` in that order, for `model`, an optional one
/// that is not given being 0. Throws SpecError("parameters") when a required one is missing or
/// when `parameters` holds a name that is among neither.
std::vector<double> take_optional_parameters(const Parameters& parameters, std::string_view model,
                                             const std::vector<std::string_view>& required,
                                             const std::vector<std::string_view>& optional);

/// Throws SpecError("parameters") with "`model`: `reason`" unless `holds`.
void require_parameter(bool holds, std::string_view model, std::string_view reason);

}  // namespace mt::thermo
