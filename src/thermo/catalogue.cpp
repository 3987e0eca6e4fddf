#include "thermo/catalogue.h"

#include <nlohmann/json.hpp>

#include "thermo/bundled_data.h"

namespace mt::thermo {
namespace {

using nlohmann::json;

Component component(const json& entry, const json& sources) {
  return {{entry.at("A").get<double>(), entry.at("B").get<double>(), entry.at("C").get<double>(),
           entry.at("tmin").get<double>(), entry.at("tmax").get<double>()},
          sources.at(entry.at("source").get<std::string>()).get<std::string>()};
}

BundledPair pair(const json& entry, const json& sources, const Catalogue& catalogue) {
  BundledPair p;
  p.info.name = entry.at("name").get<std::string>();
  p.info.components = entry.at("components").get<std::vector<std::string>>();
  p.info.model = entry.at("model").get<std::string>();
  p.info.source = sources.at(entry.at("source").get<std::string>()).get<std::string>();
  p.info.source += "; " + constants_source(catalogue, p.info.components);
  p.parameters = entry.at("parameters").get<Parameters>();
  return p;
}

Catalogue read() {
  const json data = json::parse(bundled_mixtures_json());
  const json& sources = data.at("sources");
  Catalogue c;
  for (const auto& [name, entry] : data.at("components").items()) {
    c.components.emplace(name, component(entry, sources));
  }
  for (const auto& entry : data.at("mixtures")) c.pairs.push_back(pair(entry, sources, c));
  return c;
}

}  // namespace

std::string constants_source(const Catalogue& catalogue, const std::vector<std::string>& names) {
  const std::string& first = catalogue.components.at(names.at(0)).source;
  const std::string& second = catalogue.components.at(names.at(1)).source;
  return "vapour pressures: " + first + (first == second ? "" : "; " + second);
}

const Catalogue& catalogue() {
  static const Catalogue c = read();
  return c;
}

}  // namespace mt::thermo
