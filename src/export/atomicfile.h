// Writing a whole file so that the path holds either the old state or the complete new file,
// never a part of it: the bytes go to a temporary file beside it, which is synced and then
// renamed over the path.
#pragma once

#include <string>
#include <string_view>

namespace mt {

/// Writes `bytes` to `path` atomically. Throws std::runtime_error("cannot write PATH: reason")
/// on any failure; the temporary file is removed then and nothing new stands at `path`.
void writeatomically(const std::string& path, std::string_view bytes);

}  // namespace mt
