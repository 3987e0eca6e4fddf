// The staircase through the design: Murphree plates, and the columns at or just above the minimum
// reflux whose staircases must end all the same.
#include "design/staircase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/column.h"
#include "design/constant_alpha.h"
#include "design/table.h"
#include "design_spec.h"

namespace mt::design {
namespace {

using testing::by_factor;
using testing::column;

const std::string ethanol_water = MT_SOURCE_DIR "/data/ethanol-water-101kPa.csv";

// A plate of Murphree vapour efficiency E brings the vapour E of the way from the vapour below
// it, y(n+1) = y_op(x(n)), to the vapour in equilibrium with its liquid:
// E = (y(n) − y(n+1)) / (y*(x(n)) − y(n+1)). Measured from the operating line, not the diagonal.
TEST(Column, MurphreePlatesGiveBackTheirEfficiency) {
  const ConstantAlpha curve(2.5);
  for (const double e : {0.3, 0.6, 0.95}) {
    SCOPED_TRACE(::testing::Message() << "E = " << e);
    DesignSpec in = column(0.5, 0.9, 0.1, 1, 2);
    in.murphree = e;
    const DesignResult r = design_column(in, curve);
    ASSERT_TRUE(r.stages) << r.stop_reason;
    EXPECT_GT(*r.stages_fractional, 7.1358);
    const std::vector<Stage>& t = r.stage_table;
    for (std::size_t n = 0; n + 1 < t.size(); ++n)
      EXPECT_NEAR((t[n].y - t[n + 1].y) / (curve.y(t[n].x) - t[n + 1].y), e, 1e-9)
          << "plate " << n + 1;
    EXPECT_NEAR(t.back().x, curve.x(t.back().y), 1e-15) << "the reboiler is at equilibrium";
    if (e == 0.6) {
      // Independent stepping, the plates solved by bisection.
      EXPECT_EQ(r.stages, 12);
      EXPECT_NEAR(*r.stages_fractional, 11.708303619384, 1e-8);
      EXPECT_EQ(r.feed_stage, 6);
    }
  }
}

// At or below the minimum reflux nothing is stepped; just above it the staircase ends all the
// same, either at xb or where it stops making progress, with the reason.
TEST(Column, InfiniteAndNearlyInfinite) {
  const ConstantAlpha alpha(2.5);
  const TableEquilibrium table = read_table(ethanol_water, Interpolation::pchip);
  struct Case {
    const char* name;
    const Equilibrium& curve;
    DesignSpec in;
    double murphree;
  };
  const Case cases[] = {
      {"alpha", alpha, column(0.5, 0.9, 0.1, 1, 2), 1},
      {"alpha, Murphree", alpha, column(0.5, 0.9, 0.1, 1, 2), 0.5},
      {"table", table, column(0.2, 0.8, 0.02, 1, 2), 1},
      {"table, Murphree", table, column(0.2, 0.8, 0.02, 1, 2), 0.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesignSpec in = c.in;
    in.murphree = c.murphree;
    for (const double factor : {0.5, 1.0}) {
      const DesignResult r = design_column(by_factor(in, factor), c.curve);
      EXPECT_TRUE(r.infinite);
      EXPECT_FALSE(r.stages);
      EXPECT_FALSE(r.stages_fractional);
      EXPECT_FALSE(r.feed_stage);
      EXPECT_FALSE(r.gilliland);
      EXPECT_TRUE(r.stage_table.empty());
      EXPECT_NE(r.stop_reason.find("minimum reflux"), std::string::npos) << r.stop_reason;
      EXPECT_GT(r.stages_min, 0);
    }
    for (const double factor : {1 + 1e-15, 1 + 1e-12}) {
      const DesignResult r = design_column(by_factor(in, factor), c.curve);
      EXPECT_EQ(r.infinite, !r.stages);
      EXPECT_LT(r.stage_table.size(), 1000000u);
      // Stalled by rounding, or a tangent pinch cleared by so little that it takes more stages
      // than the cap to pass.
      if (r.infinite) {
        EXPECT_TRUE(r.stop_reason.find("no progress") != std::string::npos ||
                    r.stop_reason.find("more than 100000 stages") != std::string::npos)
            << r.stop_reason;
      }
    }
  }
}

// A caller asking only whether so many stages suffice has the staircase stop past them: the
// column of 8 stages reads as not closing within 7, and as itself within 8.
TEST(Column, SteppedNoFurtherThanTheStagesThatWouldSuffice) {
  const ConstantAlpha alpha(2.5);
  const TableEquilibrium table = read_table(ethanol_water, Interpolation::pchip);
  const Equilibrium* curves[] = {&alpha, &table};
  for (const Equilibrium* curve : curves) {
    SCOPED_TRACE(curve->describe());
    DesignSpec in = column(0.2, 0.8, 0.05, 1, 3);
    in.murphree = 0.6;
    const int stages = *design_column(in, *curve, counts_only).stages;
    Detail detail = counts_only;
    detail.stages_enough = stages - 1;
    const DesignResult fewer = design_column(in, *curve, detail);
    EXPECT_FALSE(fewer.stages);
    EXPECT_TRUE(fewer.infinite);
    detail.stages_enough = stages;
    EXPECT_EQ(design_column(in, *curve, detail).stages, stages);
  }
}

// Above the minimum reflux the column closes in exact arithmetic, so it must close here too,
// however slightly above (13/15 is 0.8666666666666667); its count rises as the reflux comes
// down. A Murphree efficiency of 1e-9 needs some 10^10 plates: the stepping's cap says so.
TEST(Column, JustAboveTheMinimumRefluxTheStaircaseCloses) {
  const ConstantAlpha curve(2.5);
  int previous = 0;
  for (const double reflux : {0.86666667, 0.8666666667, 0.866666666667}) {
    SCOPED_TRACE(reflux);
    const DesignResult r = design_column(column(0.5, 0.9, 0.1, 1, reflux), curve);
    ASSERT_TRUE(r.stages) << r.stop_reason;
    EXPECT_GT(*r.stages, previous);
    previous = *r.stages;
  }
  DesignSpec inefficient = column(0.5, 0.9, 0.1, 1, 2);
  inefficient.murphree = 1e-9;
  const DesignResult capped = design_column(inefficient, curve, counts_only);
  EXPECT_FALSE(capped.stages);
  EXPECT_NE(capped.stop_reason.find("more than 100000 stages"), std::string::npos) << capped.stop_reason;
}

}  // namespace
}  // namespace mt::design
