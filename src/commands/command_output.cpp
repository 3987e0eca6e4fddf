#include "commands/command_output.h"

#include <exception>

namespace mt::commands {

void write_report_then_save(ByteSink& out, std::string_view report,
                         const std::function<void()>& save_plot) {
  std::exception_ptr output_failure;
  try {
    out.write_flushed(report);
  } catch (const OutputError&) {
    output_failure = std::current_exception();
  }
  save_plot();
  if (output_failure) std::rethrow_exception(output_failure);
}

}  // namespace mt::commands
