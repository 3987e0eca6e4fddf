// Writing a whole file so that the path holds either the old state or the complete new file,
// never a part of it: the bytes go to a temporary file beside it, which is synced and then
// renamed over it. A path that is not a regular file is honoured as what it is: a symbolic
// link has its target replaced, a device or a FIFO is written through.
#pragma once

#include <string>
#include <string_view>

namespace mt {

/// Writes `bytes` to `path`. Follows symbolic links to the file they name, and replaces that
/// file atomically, keeping its permissions (a new file gets 0666 less the umask). A device or a
/// FIFO is opened and written in place, with no temporary file and no rename. Throws
/// ExportError("cannot write PATH: reason") on any failure; no temporary file is left then,
/// nor when a terminal signal ends the run meanwhile.
void write_atomically(const std::string& path, std::string_view bytes);

}  // namespace mt
