// The writers of an equilibrium listing (equilibrium_listing.h): text for a reader, CSV with the
// header x,y,temperature,gamma1,gamma2, and JSON {points: [{x, y, temperature, gamma1, gamma2}],
// azeotropes: [{x, temperature}]}. Where the curve has no temperature (a constant α, a table)
// the CSV leaves those fields empty and the JSON gives null. Writers only: nothing is computed.
#pragma once

#include <string>

#include "report/equilibrium_listing.h"

namespace mt::report {

std::string equilibrium_text(const EquilibriumListing& listing);
std::string equilibrium_csv(const EquilibriumListing& listing);
std::string equilibrium_json(const EquilibriumListing& listing);

}  // namespace mt::report
