#include "report/plotfile.h"

#include "export/atomicfile.h"
#include "export/exporterror.h"
#include "module/moduleloader.h"

namespace mt::report {

void savemccabethieleplot(const std::string& path, const design::DesignResult& result,
                          const CurveInput& curve, const design::Equilibrium& equilibrium) {
  const auto format = plotformatfor(path);
  if (!format) throw PlotError("cannot write " + path + ": a plot is a .png, .svg or .pdf file");
  std::string reason;
  const auto render =
      reinterpret_cast<DiagramRenderer>(findmodulesymbol(plotmodule, diagramrenderer, "plot", reason));
  if (render == nullptr) throw PlotError("cannot draw " + path + ": " + reason);
  std::string bytes;
  if (!render(result, curve, equilibrium, *format, bytes, reason))
    throw PlotError("cannot draw " + path + ": " + reason);
  try {
    writeatomically(path, bytes);
  } catch (const ExportError& e) {
    throw PlotError(e.what());
  }
}

}  // namespace mt::report
