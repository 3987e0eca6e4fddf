#include "report/plot_file.h"

#include "export/atomic_file.h"
#include "export/export_error.h"
#include "report/plot_render.h"

namespace mt::report {

namespace {

/// Has `render` draw the plot in the format `path` names and writes its bytes to `path`.
template <typename Render>
void save_plot(const std::string& path, Render render) {
  const auto format = plot_format_for(path);
  if (!format) throw PlotError("cannot write " + path + ": a plot is a .png, .svg or .pdf file");
  std::string bytes;
  try {
    bytes = render(*format);
  } catch (const PlotError& e) {
    throw PlotError("cannot draw " + path + ": " + e.what());
  }
  try {
    write_atomically(path, bytes);
  } catch (const ExportError& e) {
    throw PlotError(e.what());
  }
}

}  // namespace

void save_mccabe_thiele_plot(const std::string& path, const design::DesignResult& result,
                          const CurveInput& curve, const design::Equilibrium& equilibrium) {
  save_plot(path, [&](PlotFormat format) { return render_mccabe_thiele_plot(format, result, curve, equilibrium).bytes; });
}

void save_sweep_plot(const std::string& path, const design::Sweep& sweep, const CurveInput& curve) {
  save_plot(path, [&](PlotFormat format) { return render_sweep_plot(format, sweep, curve); });
}

void save_equilibrium_plot(const std::string& path, const EquilibriumListing& listing,
                           const design::Equilibrium& equilibrium) {
  save_plot(path, [&](PlotFormat format) { return render_equilibrium_plot(format, listing, equilibrium); });
}

}  // namespace mt::report
