// The plot module's entry points: the symbols the program looks up in mccabe-thiele-plot.so,
// one a kind of plot. Nothing is thrown across the module's edge; a failure comes back as its
// message.
#include <exception>

#include "report/plot/mccabethieleplot.h"
#include "report/plot/sweepplot.h"
#include "report/plot_file.h"

extern "C" bool mccabethiele_renderdiagram(const mt::design::DesignResult& result,
                                           const mt::report::CurveInput& curve,
                                           const mt::design::Equilibrium& equilibrium,
                                           mt::report::PlotFormat format, std::string& bytes,
                                           std::string& error) {
  try {
    bytes = mt::report::renderplot(format, mt::report::mccabethieleplot(result, curve, equilibrium));
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

// The program finds the entry by this type.
static_assert(std::is_same_v<decltype(&mccabethiele_renderdiagram), mt::report::DiagramRenderer>);

extern "C" bool mccabethiele_rendersweep(const mt::design::Sweep& sweep, const mt::report::CurveInput& curve,
                                         mt::report::PlotFormat format, std::string& bytes, std::string& error) {
  try {
    bytes = mt::report::renderplot(format, mt::report::sweepplot(sweep, curve));
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

static_assert(std::is_same_v<decltype(&mccabethiele_rendersweep), mt::report::SweepRenderer>);
