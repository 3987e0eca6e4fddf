#include "report/plot_render.h"

#include "module/module_loader.h"
#include "report/plot_file.h"

namespace mt::report {
namespace {

/// Finds the plot module's `symbol` as a `Renderer` and has `render` call it for the `Rendered`
/// (the bytes, or more).
template <typename Renderer, typename Rendered = std::string, typename Render>
Rendered render_with(const char* symbol, Render render) {
  std::string reason;
  const auto renderer = reinterpret_cast<Renderer>(find_module_symbol(plot_module, symbol, "plot", reason));
  if (renderer == nullptr) throw PlotError(reason);
  Rendered rendered;
  if (!render(renderer, rendered, reason)) throw PlotError(reason);
  return rendered;
}

}  // namespace

RenderedDiagram render_mccabe_thiele_plot(PlotFormat format, const design::DesignResult& result,
                                          const CurveInput& curve, const design::Equilibrium& equilibrium,
                                          int png_width) {
  return render_with<DiagramRenderer, RenderedDiagram>(
      diagram_renderer, [&](DiagramRenderer renderer, RenderedDiagram& rendered, std::string& reason) {
        return renderer(result, curve, equilibrium, format, png_width, rendered, reason);
      });
}

std::string render_sweep_plot(PlotFormat format, const design::Sweep& sweep, const CurveInput& curve) {
  return render_with<SweepRenderer>(sweep_renderer, [&](SweepRenderer renderer, std::string& bytes,
                                                       std::string& reason) {
    return renderer(sweep, curve, format, bytes, reason);
  });
}

std::string render_equilibrium_plot(PlotFormat format, const EquilibriumListing& listing,
                                    const design::Equilibrium& equilibrium) {
  return render_with<EquilibriumRenderer>(equilibrium_renderer, [&](EquilibriumRenderer renderer,
                                                                   std::string& bytes, std::string& reason) {
    return renderer(listing, equilibrium, format, bytes, reason);
  });
}

}  // namespace mt::report
