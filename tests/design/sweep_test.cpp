// Reflux sweeps and the reflux for a number of stages, over columns of every kind: constant α
// at each feed condition, Murphree plates, and ethanol–water's table with its tangent pinch.
#include "design/sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "design/column.h"
#include "design/constant_alpha.h"
#include "design/errors.h"
#include "design/table.h"

namespace mt::design {
namespace {

struct Case {
  const char* what;
  DesignSpec column;
  std::shared_ptr<const Equilibrium> curve;
};

std::vector<Case> cases() {
  const auto alpha = std::make_shared<ConstantAlpha>(2.5);
  const auto ethanol_water = std::make_shared<TableEquilibrium>(
      read_table(MT_SOURCE_DIR "/data/ethanol-water-101kPa.csv", Interpolation::pchip));
  return {
      {"typical", {0.5, 0.9, 0.1, 1}, alpha},
      {"saturated vapour", {0.5, 0.9, 0.1, 0}, alpha},
      {"subcooled", {0.4, 0.95, 0.05, 1.3}, alpha},
      {"superheated", {0.5, 0.9, 0.1, -0.4}, alpha},
      {"sharp, close-boiling", {0.5, 0.995, 0.005, 1}, std::make_shared<ConstantAlpha>(1.3)},
      {"Murphree 0.6", {0.5, 0.9, 0.1, 1, std::nullopt, std::nullopt, 0.6}, alpha},
      {"ethanol-water, tangent pinch", {0.1, 0.8, 0.02, 1}, ethanol_water},
      {"the boil-up limit", {0.2, 0.9, 0.05, 0}, std::make_shared<ConstantAlpha>(5)},
  };
}

TEST(Sweep, StagesNeverRiseWithTheRefluxAndTendToTheMinimumStages) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    const Sweep s = sweep_reflux(c.column, *c.curve, {RefluxRange::Of::reflux_factor, 1.01, 1e6, 400, true});
    ASSERT_EQ(s.points.size(), 400u);
    DesignSpec twice = c.column;
    twice.reflux_factor = 2;
    EXPECT_EQ(s.reflux_min, design_column(twice, *c.curve).reflux_min);
    for (std::size_t i = 1; i < s.points.size(); ++i) {
      const SweepPoint& before = s.points[i - 1];
      const SweepPoint& p = s.points[i];
      ASSERT_TRUE(p.stages) << "R = " << p.reflux;
      EXPECT_GT(p.reflux, before.reflux);
      EXPECT_LE(*p.stages, *before.stages) << "R = " << p.reflux;
      EXPECT_LE(*p.stages_fractional, *before.stages_fractional + 1e-9) << "R = " << p.reflux;
      EXPECT_GE(*p.stages, s.stages_min);
    }
    // Murphree plates tend to their own count at total reflux, not to the ideal one.
    if (c.column.murphree < 1) continue;
    EXPECT_EQ(*s.points.back().stages, s.stages_min);
    EXPECT_NEAR(*s.points.back().stages_fractional, s.stages_min_fractional, 1e-4 * s.stages_min_fractional);
  }
}

TEST(Sweep, PointsAreTheDesignsAtTheirReflux) {
  const Case c = cases()[5];
  for (const bool geometric : {false, true}) {
    const Sweep s = sweep_reflux(c.column, *c.curve, {RefluxRange::Of::reflux, 0.5, 6, 12, geometric});
    EXPECT_EQ(s.points.front().reflux, 0.5);
    EXPECT_EQ(s.points.back().reflux, 6);
    EXPECT_NEAR(s.points[1].reflux - s.points[0].reflux, geometric ? 0.5 * (std::pow(12, 1 / 11.0) - 1) : 0.5, 1e-12);
    EXPECT_TRUE(s.points.front().infinite);  // below the minimum reflux, 0.867
    for (const SweepPoint& p : s.points) {
      DesignSpec at = c.column;
      at.reflux = p.reflux;
      const DesignResult r = design_column(at, *c.curve);
      EXPECT_EQ(p.stages, r.stages);
      EXPECT_EQ(p.stages_fractional, r.stages_fractional);
      EXPECT_EQ(p.feed_stage, r.feed_stage);
      EXPECT_EQ(p.gilliland, r.gilliland);
      EXPECT_EQ(p.reflux_factor, r.reflux_factor);
    }
  }
}

// Points below the least workable reflux are infinite, whatever binds, and the sweep goes on.
TEST(Sweep, PointsBelowTheBoilupLimitAreInfinite) {
  const DesignSpec corner{0.241, 0.8499, 0.0929, 0.195};
  const Sweep s = sweep_reflux(corner, ConstantAlpha(4.535), {RefluxRange::Of::reflux_factor, 0.5, 1.5, 5, false});
  ASSERT_EQ(s.points.size(), 5u);
  EXPECT_EQ(s.pinch.kind, Pinch::Kind::boilup);
  for (const SweepPoint& p : s.points) EXPECT_EQ(p.infinite, p.reflux_factor <= 1) << p.reflux_factor;
  const DesignSpec vapour{0.5, 0.9, 0.1, -0.5};  // V' = 0 at R = 2, under the feed pinch
  const Sweep below = sweep_reflux(vapour, ConstantAlpha(2.5), {RefluxRange::Of::reflux, 1, 3, 3, false});
  EXPECT_TRUE(below.points[0].infinite);
}

// A ratio TO/FROM beyond the largest double still spaces its points geometrically.
TEST(Sweep, AGeometricRangeWhoseRatioOverflows) {
  const std::vector<double> v = range_values({RefluxRange::Of::reflux, 1e-300, 1e300, 5, true});
  const double expected[] = {1e-300, 1e-150, 1, 1e150, 1e300};
  for (std::size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(std::log10(v[i]), std::log10(expected[i]), 1e-9) << i;
  EXPECT_EQ(v.front(), 1e-300);
  EXPECT_EQ(v.back(), 1e300);
}

TEST(Sweep, BadRangesNameTheirOption) {
  const Case c = cases()[0];
  const RefluxRange bad[] = {
      {RefluxRange::Of::reflux, 0, 4, 10, false},          {RefluxRange::Of::reflux, 3, 2, 10, false},
      {RefluxRange::Of::reflux_factor, 1.1, 4, 1, false},   {RefluxRange::Of::reflux_factor, 1.1, NAN, 10, true},
      {RefluxRange::Of::reflux, 1, 2, max_points + 1, false},
  };
  for (const RefluxRange& r : bad) {
    try {
      sweep_reflux(c.column, *c.curve, r);
      ADD_FAILURE() << r.from << ":" << r.to << ":" << r.count;
    } catch (const SpecError& e) {
      EXPECT_EQ(e.option(), r.of == RefluxRange::Of::reflux ? "reflux" : "reflux_factor");
    }
  }
}

TEST(Sweep, BadColumnsNameTheirInputBeforeAnythingIsWorkedOut) {
  // A distillate above 1 would first stall the total-reflux staircase, and blame alpha.
  const Case c = cases()[0];
  DesignSpec bad = c.column;
  bad.xd = 1.5;
  for (const bool for_stages : {false, true}) {
    SCOPED_TRACE(for_stages ? "reflux for stages" : "sweep");
    try {
      if (for_stages) reflux_for_stages(bad, *c.curve, 5);
      else sweep_reflux(bad, *c.curve, {RefluxRange::Of::reflux_factor, 1.1, 2, 3, false});
      ADD_FAILURE() << "no error";
    } catch (const SpecError& e) {
      EXPECT_EQ(e.option(), "xd");
    }
  }
}

TEST(RefluxForStages, TheLeastRefluxThatSuffices) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    // The fewest stages any reflux gives: those near total reflux.
    DesignSpec total = c.column;
    total.reflux = 1e12;
    const int least = *design_column(total, *c.curve).stages;
    for (int n = least; n <= least + 12; ++n) {
      SCOPED_TRACE(n);
      DesignSpec at = c.column;
      at.reflux = reflux_for_stages(c.column, *c.curve, n);
      const DesignResult r = design_column(at, *c.curve);
      ASSERT_TRUE(r.stages);
      EXPECT_LE(*r.stages, n);
      at.reflux = *at.reflux * (1 - 1e-8);
      const DesignResult less = design_column(at, *c.curve);
      EXPECT_TRUE(less.infinite || *less.stages > n) << "R = " << *at.reflux;
    }
  }
}

// Near the minimum reflux each stage more buys a smaller reflux: the count is honoured there too,
// to the stated 1e-9.
TEST(RefluxForStages, ManyStagesNearTheMinimumReflux) {
  const Case c = cases()[0];
  double previous = 2;
  for (const int n : {60, 70, 71, 75, 90}) {
    SCOPED_TRACE(n);
    DesignSpec at = c.column;
    at.reflux = reflux_for_stages(c.column, *c.curve, n);
    EXPECT_LT(*at.reflux, previous);
    previous = *at.reflux;
    const DesignResult r = design_column(at, *c.curve);
    ASSERT_TRUE(r.stages) << r.stop_reason;
    EXPECT_LE(*r.stages, n);
    at.reflux = *at.reflux * (1 - 2e-9);
    const DesignResult less = design_column(at, *c.curve);
    EXPECT_TRUE(less.infinite || *less.stages > n) << "R = " << *at.reflux;
  }
}

TEST(RefluxForStages, TooFewStagesSayTheLeastThereCanBe) {
  const std::vector<Case> all = cases();
  struct Few {
    const Case& c;
    int stages;
    const char* says;
  };
  const Few few[] = {
      {all[0], 4, "must be at least the minimum stages, 5 (at total reflux)"},
      {all[0], 0, "must be a whole number of stages, at least 1"},
      {all[0], -3, "must be a whole number of stages, at least 1"},
      {all[5], 7, "7 are too few at any reflux: even near total reflux the column needs 8"},  // Murphree
  };
  for (const Few& f : few) {
    SCOPED_TRACE(f.stages);
    try {
      reflux_for_stages(f.c.column, *f.c.curve, f.stages);
      ADD_FAILURE() << "no error";
    } catch (const SpecError& e) {
      EXPECT_EQ(e.option(), "stages");
      EXPECT_EQ(std::string(e.what()), std::string("stages: ") + f.says);
    }
  }
}

}  // namespace
}  // namespace mt::design
