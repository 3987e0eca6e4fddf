// `mccabe-thiele serve [--port N] [--host ADDRESS]`: the explorer, a web page on which the
// diagram follows the design's controls, served with its API by this program until INT or TERM.
#pragma once

#include <span>
#include <string>

#include "tty/streams.h"

namespace mt::serve {

/// Runs the server for `args` (the arguments after `serve`); its address on `out`, mistakes on
/// `errors`. Returns the exit status: 0 stopped by a signal, 1 cannot listen, 2 a bad option.
int serve_command(std::span<const std::string> args, ByteSink& out, ByteSink& errors);

}  // namespace mt::serve
