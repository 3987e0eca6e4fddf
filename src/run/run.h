// The run sequence, the one place that knows the order of things: the dialogue, the graphics
// screen with the construction, the key waits, the result screen, and every early way out with
// its report and exit status.
#pragma once

#include "tty/console.h"
#include "tty/streams.h"
#include "raster/surface.h"
#include "run/options.h"

namespace mt {

/// Exit statuses of a run.
namespace exitstatus {
constexpr int normal = 0;
constexpr int failure = 1;  ///< input ended early, output or an export could not be written
constexpr int usage = 2;
constexpr int fault = 3;    ///< an arithmetic fault in the construction
constexpr int graphics = 255;  ///< the graphics screen did not open
}  // namespace exitstatus

struct Session {
  Console& console;
  ByteSource& input;
  Surface& surface;
  ByteSink& errors;  ///< the error stream
};

/// One whole run. Returns the exit status; the terminal is the caller's to restore.
int runsession(Session session, const Options& options);

}  // namespace mt
