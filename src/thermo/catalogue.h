// The components and binary pairs of the bundled data file, read once: each component's
// Antoine constants and each pair's model and parameters, with their published sources. Not
// the curves (mixtures.h builds those from it).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "thermo/antoine.h"
#include "thermo/mixture_equilibrium.h"
#include "thermo/parameters.h"

namespace mt::thermo {

struct Component {
  Antoine antoine;
  std::string source;  ///< the citation of the Antoine constants
};

struct BundledPair {
  MixtureInfo info;  ///< its source names the parameters' source, then the constants'
  Parameters parameters;
};

struct Catalogue {
  std::map<std::string, Component, std::less<>> components;  ///< by name
  std::vector<BundledPair> pairs;                            ///< in the file's order
};

/// The bundled data, read on first use. A data file that does not hold to its own layout is a
/// fault of the build, thrown as nlohmann::json's exceptions (the tests read every entry).
const Catalogue& catalogue();

/// "vapour pressures: " and the sources of the Antoine constants of the two components `names`.
std::string constants_source(const Catalogue& catalogue, const std::vector<std::string>& names);

}  // namespace mt::thermo
