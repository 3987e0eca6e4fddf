#include "report/plotfile.h"

#include "export/atomicfile.h"
#include "export/exporterror.h"
#include "report/plot_render.h"

namespace mt::report {

namespace {

/// Has `render` draw the plot in the format `path` names and writes its bytes to `path`.
template <typename Render>
void saveplot(const std::string& path, Render render) {
  const auto format = plotformatfor(path);
  if (!format) throw PlotError("cannot write " + path + ": a plot is a .png, .svg or .pdf file");
  std::string bytes;
  try {
    bytes = render(*format);
  } catch (const PlotError& e) {
    throw PlotError("cannot draw " + path + ": " + e.what());
  }
  try {
    writeatomically(path, bytes);
  } catch (const ExportError& e) {
    throw PlotError(e.what());
  }
}

}  // namespace

void savemccabethieleplot(const std::string& path, const design::DesignResult& result,
                          const CurveInput& curve, const design::Equilibrium& equilibrium) {
  saveplot(path, [&](PlotFormat format) { return render_mccabe_thiele_plot(format, result, curve, equilibrium); });
}

void savesweepplot(const std::string& path, const design::Sweep& sweep, const CurveInput& curve) {
  saveplot(path, [&](PlotFormat format) { return render_sweep_plot(format, sweep, curve); });
}

}  // namespace mt::report
