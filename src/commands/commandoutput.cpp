#include "commands/commandoutput.h"

#include <exception>

namespace mt::commands {

void writereportthensave(ByteSink& out, std::string_view report,
                         const std::function<void()>& save_plot) {
  std::exception_ptr outputfailure;
  try {
    out.writeflushed(report);
  } catch (const OutputError&) {
    outputfailure = std::current_exception();
  }
  save_plot();
  if (outputfailure) std::rethrow_exception(outputfailure);
}

}  // namespace mt::commands
