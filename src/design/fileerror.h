// A file that cannot be read at all: missing, a folder, unreadable. Names the path; the command
// that meets it ends with status 1. Not a file whose contents are wrong: that is a SpecError,
// which names the line.
#pragma once

#include <stdexcept>
#include <string>

namespace mt::design {

class FileError : public std::runtime_error {
 public:
  FileError(std::string path, const std::string& reason)
      : std::runtime_error(path + ": " + reason), path_(std::move(path)) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace mt::design
