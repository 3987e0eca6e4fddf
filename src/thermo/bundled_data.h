// The text of data/mixtures.json and of the measured sets beside it, compiled into the program
// when it is built (the files in the repository stay the one source of their numbers). Read by
// the catalogue only.
#pragma once

#include <string_view>

namespace mt::thermo {

std::string_view bundled_mixtures_json();

/// The text of the measured set data/`file` ("ethanol-water-101kPa.csv"); empty for a name that
/// is not one of them.
std::string_view bundled_measured_data(std::string_view file);

}  // namespace mt::thermo
