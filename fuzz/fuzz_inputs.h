// What the structured fuzz targets make of their bytes: finite doubles decoded from raw bits, and
// the temporary files they read through the program's own file readers (paths of ours, never the
// fuzzer's).
#pragma once

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_checks.h"
#include "tty/streams.h"

namespace mt::fuzz {

/// The next 8 bytes as a double's bits: subnormals, zeros, the largest magnitudes; none where
/// they are not a finite number (or the bytes run out).
inline std::optional<double> take_double(FuzzedDataProvider& in) {
  const std::vector<std::uint8_t> bytes = in.ConsumeBytes<std::uint8_t>(sizeof(double));
  if (bytes.size() != sizeof(double)) return std::nullopt;
  double v = 0;
  std::memcpy(&v, bytes.data(), sizeof v);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

/// A file in /tmp holding `bytes`, removed with the object.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string_view bytes) {
    const int fd = mkstemp(path_.data());
    require(fd >= 0 && write_all(fd, bytes) && ::close(fd) == 0, "a temporary file");
  }
  ~TemporaryFile() { ::unlink(path_.c_str()); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_ = "/tmp/mt_fuzz_XXXXXX";
};

}  // namespace mt::fuzz
