// The design plot's words, read back from its PDF: the reflux stated as R first, then as a
// multiple of the minimum.
#include <gtest/gtest.h>

#include "design/column.h"
#include "design/constant_alpha.h"
#include "design_spec.h"
#include "pdf_words.h"
#include "report/plot/mccabe_thiele_plot.h"

namespace mt {
namespace {

/// The words of the design plot's PDF for `in` on a constant-α curve.
std::string plot_words(const design::DesignSpec& in, double alpha) {
  const design::ConstantAlpha curve(alpha);
  const design::DesignResult r = design::design_column(in, curve);
  const report::CurveInput input{alpha, "", ""};
  return testing::pdf_words(report::render_plot(report::PlotFormat::pdf, report::mccabe_thiele_plot(r, input, curve)));
}

TEST(McCabeThielePlot, TheRefluxIsRThenItsMultipleOfTheMinimum) {
  struct Case {
    design::DesignSpec in;
    const char* reflux;
  };
  const Case cases[] = {
      {testing::by_factor(testing::column(0.5, 0.9, 0.1, 1, 0), 1.5), "R = 1.3 = 1.5 Rmin"},
      {testing::column(0.5, 0.9, 0.1, 1, 2), "R = 2 = 2.31 Rmin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reflux);
    const std::string text = plot_words(c.in, 2.5);
    EXPECT_NE(text.find(c.reflux), std::string::npos) << text;
    EXPECT_NE(text.find("Pinch (feed)"), std::string::npos) << text;
  }
}

TEST(McCabeThielePlot, AShapedColumnNamesEverySectionAndEvent) {
  design::ColumnShape shape;
  shape.feeds = {{0.6, 1, 50, std::nullopt}, {0.35, 0.5, 50, std::nullopt}};
  shape.side_draws = {{design::Phase::liquid, 0.8, 5, std::nullopt}};
  const std::string text = plot_words(testing::with_shape(testing::column(0, 0.95, 0.05, 1, 3), shape), 2.5);
  for (const char* words : {"Section 1 (rectifying) line, R = 3", "Section 2 line", "Section 3 line",
                            "Section 4 (stripping) line", "Liquid draw line, x = 0.8", "q-line, feed x = 0.6, q = 1",
                            "q-line, feed x = 0.35, q = 0.5", "Liquid draw on stage 2", "Feed on stage 4",
                            "Feed on stage 6", "feeds xF = 0.6 (q = 1), 0.35 (q = 0.5)"}) {
    SCOPED_TRACE(words);
    EXPECT_NE(text.find(words), std::string::npos) << text;
  }
  // Not the one feed's lines.
  EXPECT_EQ(text.find("Stripping line"), std::string::npos) << text;
  EXPECT_EQ(text.find("xF = 0,"), std::string::npos) << text;
}

}  // namespace
}  // namespace mt
