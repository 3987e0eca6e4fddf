// The run sequence, the one place that knows the order of things: the dialogue, the graphics
// screen with the construction, the key waits, the result screen, and every early way out with
// its report and exit status.
#pragma once

#include "tty/console.h"
#include "tty/streams.h"
#include "raster/surface.h"
#include "run/options.h"

namespace mt {

struct Session {
  Console& console;
  ByteSource& input;
  Surface& surface;
  ByteSink& errors;  ///< the error stream
};

/// One whole run. Returns the exit status (run/exit_status.h); the terminal is the caller's to
/// restore. What is not one of the run's own ways out, such as exhausted memory, propagates.
int run_session(Session session, const Options& options);

}  // namespace mt
