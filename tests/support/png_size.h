// The width and height a PNG file's header states, for tests of the plots' sizes.
#pragma once

#include <string>
#include <utility>

namespace mt::testing {

/// The width and height in a PNG's header, after its signature.
inline std::pair<unsigned, unsigned> png_size(const std::string& png) {
  const auto word = [&](std::size_t at) {
    unsigned v = 0;
    for (std::size_t i = at; i < at + 4; ++i) v = v << 8 | static_cast<unsigned char>(png[i]);
    return v;
  };
  return {word(16), word(20)};
}

}  // namespace mt::testing
