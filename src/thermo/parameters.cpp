#include "thermo/parameters.h"

#include <algorithm>
#include <optional>
#include <string>

#include "design/errors.h"
#include "design/records.h"
#include "text/read_number.h"
#include "text/trim.h"
#include "thermo/joined.h"

namespace mt::thermo {
namespace {

[[noreturn]] void fail(const std::string& reason) { throw design::SpecError("parameters", reason); }

double number(std::string_view name, std::string_view text) {
  const std::optional<double> value = text::read_finite(text);
  if (!value) fail(std::string(name) + " is '" + std::string(text) + "', not a finite number");
  return *value;
}

}  // namespace

Parameters parse_parameters(std::string_view text) {
  Parameters parameters;
  if (text::trim(text).empty()) return parameters;
  while (true) {
    const auto comma = text.find(',');
    const auto item = text.substr(0, comma);
    const auto equals = item.find('=');
    if (equals == std::string_view::npos) {
      fail("'" + std::string(text::trim(item)) + "' is not of the form name=value");
    }
    const auto name = text::trim(item.substr(0, equals));
    if (name.empty()) fail("'" + std::string(text::trim(item)) + "' has no name before '='");
    const double value = number(name, text::trim(item.substr(equals + 1)));
    if (!parameters.emplace(name, value).second) fail(std::string(name) + " is given twice");
    if (comma == std::string_view::npos) return parameters;
    text.remove_prefix(comma + 1);
  }
}

std::vector<double> take_parameters(const Parameters& parameters, std::string_view model,
                                   const std::vector<std::string_view>& names) {
  return take_optional_parameters(parameters, model, names, {});
}

std::vector<double> take_optional_parameters(const Parameters& parameters, std::string_view model,
                                             const std::vector<std::string_view>& required,
                                             const std::vector<std::string_view>& optional) {
  std::vector<double> values;
  for (const auto name : required) {
    const auto found = parameters.find(name);
    require_parameter(found != parameters.end(), model,
                     "needs " + joined(required) + "; " + std::string(name) + " is missing");
    values.push_back(found->second);
  }
  for (const auto name : optional) {
    const auto found = parameters.find(name);
    values.push_back(found == parameters.end() ? 0 : found->second);
  }
  std::vector<std::string_view> names = required;
  names.insert(names.end(), optional.begin(), optional.end());
  for (const auto& [name, value] : parameters) {
    require_parameter(std::find(names.begin(), names.end(), name) != names.end(), model,
                     "takes " + joined(names) + ", not " + name);
  }
  return values;
}

void require_parameter(bool holds, std::string_view model, std::string_view reason) {
  if (!holds) fail(std::string(model) + ": " + std::string(reason));
}

}  // namespace mt::thermo
