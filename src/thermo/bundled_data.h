// The text of data/mixtures.json, compiled into the program when it is built (the file in the
// repository stays the one source of its numbers). Read by the catalogue only.
#pragma once

#include <string_view>

namespace mt::thermo {

std::string_view bundled_mixtures_json();

}  // namespace mt::thermo
