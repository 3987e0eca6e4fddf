// The sweep plot's axes, read back from its PDF: against the quantity swept, logarithmic for a
// geometric sweep, and the minimum-stages asymptote at the Nmin that Gilliland's estimate uses.
#include "report/plot/sweep_plot.h"

#include <gtest/gtest.h>

#include "design/constant_alpha.h"
#include "design_spec.h"
#include "pdf_words.h"

namespace mt {
namespace {

using design::RefluxRange;

TEST(SweepPlot, AgainstWhatWasSweptOnItsScale) {
  struct Case {
    RefluxRange range;
    const char* axis;
    const char* ticks;
  };
  const Case cases[] = {
      {{RefluxRange::Of::reflux_factor, 1.05, 4, 20, false}, "Reflux factor, R/Rmin", "0.5 1.0 1.5 2.0"},
      {{RefluxRange::Of::reflux, 0.5, 4, 20, false}, "Reflux ratio, R", "0.5 1.0 1.5 2.0"},
      {{RefluxRange::Of::reflux_factor, 1.01, 100, 20, true}, "Reflux factor, R/Rmin", "0.5 1 2 5 10 20 50 100"},
  };
  const design::ConstantAlpha curve(2.5);
  const report::CurveInput input{2.5, "", ""};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticks);
    const design::Sweep s = design::sweep_reflux(testing::column(0.5, 0.9, 0.1, 1, 1), curve, c.range);
    const std::string text = testing::pdf_words(report::render_plot(report::PlotFormat::pdf, report::sweep_plot(s, input)));
    EXPECT_NE(text.find(c.axis), std::string::npos) << text;
    EXPECT_NE(text.find(c.ticks), std::string::npos) << text;
    EXPECT_NE(text.find("Minimum stages, Nmin = 4.80 (Fenske)"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace mt
