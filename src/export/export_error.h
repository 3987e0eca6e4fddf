// A file of the run's results that could not be written: the path and the reason, in the words
// the user reads ("cannot write PATH: REASON"). Not for a failed allocation or a broken
// invariant, which stay what they are and end the run as an internal error.
#pragma once

#include <stdexcept>
#include <string>

namespace mt {

class ExportError : public std::runtime_error {
 public:
  ExportError(const std::string& path, const std::string& reason)
      : std::runtime_error("cannot write " + path + ": " + reason) {}
};

}  // namespace mt
