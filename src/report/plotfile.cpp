#include "report/plotfile.h"

#include "export/atomicfile.h"
#include "export/exporterror.h"
#include "module/moduleloader.h"

namespace mt::report {

namespace {

/// Finds the plot module's `symbol` as a `Renderer`, has `render` call it for the file's bytes
/// and writes them to `path`.
template <typename Renderer, typename Render>
void saveplot(const std::string& path, const char* symbol, Render render) {
  const auto format = plotformatfor(path);
  if (!format) throw PlotError("cannot write " + path + ": a plot is a .png, .svg or .pdf file");
  std::string reason;
  const auto renderer = reinterpret_cast<Renderer>(findmodulesymbol(plotmodule, symbol, "plot", reason));
  if (renderer == nullptr) throw PlotError("cannot draw " + path + ": " + reason);
  std::string bytes;
  if (!render(renderer, *format, bytes, reason)) throw PlotError("cannot draw " + path + ": " + reason);
  try {
    writeatomically(path, bytes);
  } catch (const ExportError& e) {
    throw PlotError(e.what());
  }
}

}  // namespace

void savemccabethieleplot(const std::string& path, const design::DesignResult& result,
                          const CurveInput& curve, const design::Equilibrium& equilibrium) {
  saveplot<DiagramRenderer>(path, diagramrenderer,
                            [&](DiagramRenderer renderer, PlotFormat format, std::string& bytes, std::string& reason) {
                              return renderer(result, curve, equilibrium, format, bytes, reason);
                            });
}

void savesweepplot(const std::string& path, const design::Sweep& sweep, const CurveInput& curve) {
  saveplot<SweepRenderer>(path, sweeprenderer,
                          [&](SweepRenderer renderer, PlotFormat format, std::string& bytes, std::string& reason) {
                            return renderer(sweep, curve, format, bytes, reason);
                          });
}

}  // namespace mt::report
