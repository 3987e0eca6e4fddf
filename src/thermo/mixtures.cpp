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

void checkpressure(double pressurekpa) {
  if (!(std::isfinite(pressurekpa) && pressurekpa > 0)) {
    throw SpecError("pressure", "must be a finite number of kPa above 0");
  }
}

const Component& findcomponent(std::string_view name) {
  const auto& components = catalogue().components;
  const auto found = components.find(name);
  if (found == components.end()) {
    throw SpecError("components", "'" + std::string(name) + "' is not a known component; known: " +
                                      joined(listcomponents()));
  }
  return found->second;
}

/// "A,B" as two distinct known names.
std::vector<std::string> splitcomponents(std::string_view components) {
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
                                          double pressurekpa) {
  BinarySystem system{{findcomponent(info.components[0]).antoine,
                       findcomponent(info.components[1]).antoine},
                      makeactivitymodel(info.model, parameters),
                      pressurekpa};
  return std::make_unique<MixtureEquilibrium>(std::move(system), std::move(info));
}

}  // namespace

std::unique_ptr<MixtureEquilibrium> bundledmixture(std::string_view name, double pressurekpa) {
  checkpressure(pressurekpa);
  for (const auto& pair : catalogue().pairs) {
    if (pair.info.name == name) return build(pair.info, pair.parameters, pressurekpa);
  }
  std::vector<std::string> names;
  for (const auto& info : listmixtures()) names.push_back(info.name);
  throw SpecError("mixture", "'" + std::string(name) + "' is not a bundled mixture; known: " +
                                 joined(names));
}

std::unique_ptr<MixtureEquilibrium> custommixture(std::string_view components,
                                                  std::string_view model,
                                                  std::string_view parameters, double pressurekpa) {
  checkpressure(pressurekpa);
  auto names = splitcomponents(components);
  const Antoine& light = findcomponent(names[0]).antoine;
  const Antoine& heavy = findcomponent(names[1]).antoine;
  if (light.tsat(pressurekpa) > heavy.tsat(pressurekpa)) {
    throw SpecError("components", "list the more volatile component first: " + names[0] +
                                      " boils at " + celsius(light.tsat(pressurekpa)) + ", " +
                                      names[1] + " at " + celsius(heavy.tsat(pressurekpa)));
  }
  const Parameters values = parseparameters(parameters);
  MixtureInfo info{names[0] + "-" + names[1], names, std::string(model), ""};
  info.source = "parameters as given (" + std::string(text::trim(parameters)) + "); " +
                constantssource(catalogue(), names);
  return build(std::move(info), values, pressurekpa);
}

std::vector<MixtureInfo> listmixtures() {
  std::vector<MixtureInfo> infos;
  for (const auto& pair : catalogue().pairs) infos.push_back(pair.info);
  std::sort(infos.begin(), infos.end(),
            [](const MixtureInfo& a, const MixtureInfo& b) { return a.name < b.name; });
  return infos;
}

std::vector<std::string> listcomponents() {
  std::vector<std::string> names;
  for (const auto& [name, component] : catalogue().components) names.push_back(name);
  return names;
}

}  // namespace mt::thermo
