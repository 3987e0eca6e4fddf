// How a subcommand hands over what it made: the report on standard output, then the plot file.
// Not the making of either.
#pragma once

#include <functional>
#include <string_view>

#include "tty/streams.h"

namespace mt::commands {

/// Writes `report` to `out`, then runs `save_plot`, even when the report could not be written: a
/// reader that went away must not lose the file. The output's failure is thrown after the save.
void write_report_then_save(ByteSink& out, std::string_view report,
                         const std::function<void()>& save_plot);

}  // namespace mt::commands
