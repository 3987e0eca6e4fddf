#include "thermo/mixtures.h"

#include <algorithm>
#include <cmath>

#include "design/errors.h"
#include "design/records.h"
#include "thermo/catalogue.h"
#include "text/decimal.h"
#include "text/trim.h"
#include "thermo/joined.h"

namespace mt::thermo {
namespace {

using design::SpecError;

std::string celsius(double value) {
  return text::fixed(value, 1) + " °C";
}

void check_pressure(double pressure_kpa) {
  if (!(std::isfinite(pressure_kpa) && pressure_kpa > 0)) {
    throw SpecError("pressure", "must be a finite number of kPa above 0");
  }
}

const Component& find_component(std::string_view name) {
  const auto& components = catalogue().components;
  const auto found = components.find(name);
  if (found == components.end()) {
    throw SpecError("components", "'" + std::string(name) + "' is not a known component; known: " +
                                      joined(list_components()));
  }
  return found->second;
}

/// "A,B" as two distinct known names.
std::vector<std::string> split_components(std::string_view components) {
  const auto comma = components.find(',');
  if (comma == std::string_view::npos || components.find(',', comma + 1) != std::string_view::npos) {
    throw SpecError("components", "give two components as A,B, the more volatile first");
  }
  std::vector<std::string> names{std::string(text::trim(components.substr(0, comma))),
                                 std::string(text::trim(components.substr(comma + 1)))};
  if (names[0] == names[1]) throw SpecError("components", "give two different components");
  return names;
}

std::unique_ptr<MixtureEquilibrium> build(MixtureInfo info, const Parameters& parameters,
                                          double pressure_kpa) {
  BinarySystem system{{find_component(info.components[0]).antoine,
                       find_component(info.components[1]).antoine},
                      make_activity_model(info.model, parameters),
                      pressure_kpa};
  return std::make_unique<MixtureEquilibrium>(std::move(system), std::move(info));
}

}  // namespace

std::unique_ptr<MixtureEquilibrium> bundled_mixture(std::string_view name, double pressure_kpa) {
  check_pressure(pressure_kpa);
  for (const auto& pair : catalogue().pairs) {
    if (pair.info.name == name) return build(pair.info, pair.parameters, pressure_kpa);
  }
  std::vector<std::string> names;
  for (const auto& info : list_mixtures()) names.push_back(info.name);
  throw SpecError("mixture", "'" + std::string(name) + "' is not a bundled mixture; known: " +
                                 joined(names));
}

std::unique_ptr<MixtureEquilibrium> custom_mixture(std::string_view components,
                                                  std::string_view model,
                                                  std::string_view parameters, double pressure_kpa) {
  check_pressure(pressure_kpa);
  auto names = split_components(components);
  const Antoine& light = find_component(names[0]).antoine;
  const Antoine& heavy = find_component(names[1]).antoine;
  if (light.tsat(pressure_kpa) > heavy.tsat(pressure_kpa)) {
    throw SpecError("components", "list the more volatile component first: " + names[0] +
                                      " boils at " + celsius(light.tsat(pressure_kpa)) + ", " +
                                      names[1] + " at " + celsius(heavy.tsat(pressure_kpa)));
  }
  const Parameters values = parse_parameters(parameters);
  MixtureInfo info{names[0] + "-" + names[1], names, std::string(model), ""};
  info.source = "parameters as given (" + std::string(text::trim(parameters)) + "); " +
                constants_source(catalogue(), names);
  return build(std::move(info), values, pressure_kpa);
}

std::vector<MixtureInfo> list_mixtures() {
  std::vector<MixtureInfo> infos;
  for (const auto& pair : catalogue().pairs) infos.push_back(pair.info);
  std::sort(infos.begin(), infos.end(),
            [](const MixtureInfo& a, const MixtureInfo& b) { return a.name < b.name; });
  return infos;
}

std::vector<std::string> list_components() {
  std::vector<std::string> names;
  for (const auto& [name, component] : catalogue().components) names.push_back(name);
  return names;
}

}  // namespace mt::thermo
