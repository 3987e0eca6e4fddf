// The plot module's entry points: the symbols the program looks up in mccabe-thiele-plot.so,
// one a kind of plot. Nothing is thrown across the module's edge; a failure comes back as its
// message.
#include <exception>

#include "report/plot/equilibrium_plot.h"
#include "report/plot/mccabe_thiele_plot.h"
#include "report/plot/sweep_plot.h"
#include "report/plot_file.h"

namespace {

/// Renders the plot `make` makes in `format` into `bytes`, a PNG `png_width` pixels wide (0 for
/// the default), and where its plot area lies into `area` where given; false with `error` where
/// it fails.
template <typename Make>
bool rendered(mt::report::PlotFormat format, Make make, std::string& bytes, std::string& error, int png_width = 0,
              mt::report::PlotArea* area = nullptr) {
  try {
    const mt::report::Plot plot = make();
    bytes = mt::report::render_plot(format, plot, png_width);
    if (area != nullptr) *area = plot.area;
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace

extern "C" bool mccabe_thiele_render_diagram(const mt::design::DesignResult& result,
                                           const mt::report::CurveInput& curve,
                                           const mt::design::Equilibrium& equilibrium,
                                           mt::report::PlotFormat format, int png_width,
                                           mt::report::RenderedDiagram& diagram, std::string& error) {
  return rendered(format, [&] { return mt::report::mccabe_thiele_plot(result, curve, equilibrium); }, diagram.bytes,
                  error, png_width, &diagram.area);
}

// The program finds the entry by this type.
static_assert(std::is_same_v<decltype(&mccabe_thiele_render_diagram), mt::report::DiagramRenderer>);

extern "C" bool mccabe_thiele_render_sweep(const mt::design::Sweep& sweep, const mt::report::CurveInput& curve,
                                         mt::report::PlotFormat format, std::string& bytes, std::string& error) {
  return rendered(format, [&] { return mt::report::sweep_plot(sweep, curve); }, bytes, error);
}

static_assert(std::is_same_v<decltype(&mccabe_thiele_render_sweep), mt::report::SweepRenderer>);

extern "C" bool mccabe_thiele_render_equilibrium(const mt::report::EquilibriumListing& listing,
                                               const mt::design::Equilibrium& equilibrium,
                                               mt::report::PlotFormat format, std::string& bytes,
                                               std::string& error) {
  return rendered(format, [&] { return mt::report::equilibrium_plot(listing, equilibrium); }, bytes, error);
}

static_assert(std::is_same_v<decltype(&mccabe_thiele_render_equilibrium), mt::report::EquilibriumRenderer>);
