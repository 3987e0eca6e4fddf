// The minimum reflux and its pinch, through the design: the feed pinch at every thermal condition
// of the feed, Underwood's closed forms at constant α, and the tangent pinch of a measured curve.
#include "design/minimum_reflux.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "design/column.h"
#include "design/constant_alpha.h"
#include "design/table.h"
#include "design_spec.h"

namespace mt::design {
namespace {

using testing::by_factor;
using testing::column;

const std::string ethanol_water = MT_SOURCE_DIR "/data/ethanol-water-101kPa.csv";

/// How far the curve at `x` stands above the operating line in force there, with the lines
/// written afresh from the balances: the rectifying line through (xd, xd) with slope R/(R + 1),
/// the stripping line through (xb, xb) with slope L'/V'; the lower of the two holds.
double clearance(const DesignSpec& in, const Equilibrium& curve, double reflux, double x) {
  const double d = (in.xf - in.xb) / (in.xd - in.xb);
  const double rectifying = in.xd + reflux / (reflux + 1) * (x - in.xd);
  const double stripping =
      in.xb + (reflux * d + in.q) / ((reflux + 1) * d - (1 - in.q)) * (x - in.xb);
  return curve.y(x) - std::min(rectifying, stripping);
}

/// The minimum reflux is what it claims: just above it the lines clear the curve everywhere on
/// [xb, xd]; just below it they cut the curve at the reported pinch.
void expect_minimum(const DesignSpec& in, const Equilibrium& curve, const DesignResult& r) {
  const double above = r.reflux_min * (1 + 1e-7);
  for (int i = 0; i <= 20000; ++i) {
    const double x = in.xb + (in.xd - in.xb) * i / 20000;
    ASSERT_GE(clearance(in, curve, above, x), -1e-12) << "above the curve at x = " << x;
  }
  EXPECT_LT(clearance(in, curve, r.reflux_min * (1 - 1e-7), r.pinch.at.x), 0);
  EXPECT_NEAR(curve.y(r.pinch.at.x), r.pinch.at.y, 1e-12);
}

// Every thermal condition of the feed, from subcooled liquid to superheated vapour; counts
// from an independent stepping of each column.
TEST(Column, FeedConditions) {
  struct Case {
    double q;
    double reflux;
    int stages;
    double fractional;
    int feed_stage;
  };
  const Case cases[] = {
      {1.5, 2, 7, 6.669116127919, 3},   // subcooled liquid
      {1, 2, 8, 7.135801105706, 4},     // saturated liquid
      {0.5, 2, 9, 8.106954056768, 5},   // half vaporised
      {0, 3, 8, 7.167360367322, 4},     // saturated vapour
      {-0.5, 3, 9, 8.645591377567, 6},  // superheated vapour
  };
  const ConstantAlpha curve(2.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "q = " << c.q);
    const DesignSpec in = column(0.5, 0.9, 0.1, c.q, c.reflux);
    const DesignResult r = design_column(in, curve);
    EXPECT_EQ(r.stages, c.stages);
    EXPECT_NEAR(*r.stages_fractional, c.fractional, 1e-9);
    EXPECT_EQ(r.feed_stage, c.feed_stage);
    EXPECT_EQ(r.pinch.kind, Pinch::Kind::feed);
    // The pinch lies on the feed line, and the rectifying line at Rmin runs through it.
    EXPECT_NEAR(c.q * r.pinch.at.x - (c.q - 1) * r.pinch.at.y, 0.5, 1e-14);
    EXPECT_NEAR((0.9 - r.pinch.at.y) / (r.pinch.at.y - r.pinch.at.x), r.reflux_min, 1e-12);
    expect_minimum(in, curve, r);
  }
}

// Underwood's closed forms for a binary at constant α: a saturated liquid feed pinches at
// (xf, y*(xf)), Rmin = (xd/xf − α(1 − xd)/(1 − xf))/(α − 1); a saturated vapour feed at
// (x*(xf), xf), Rmin = (α·xd/xf − (1 − xd)/(1 − xf))/(α − 1) − 1; each where its pinch lies
// between xb and xd. Where the first is negative (y*(xf) above xd) the column needs no reflux:
// the minimum is 0.
TEST(Column, MinimumRefluxClosedForms) {
  struct Case {
    double alpha, xf, xd, xb;
  };
  const Case cases[] = {
      {2.5, 0.5, 0.9, 0.1}, {1.2, 0.4, 0.95, 0.05}, {4, 0.3, 0.99, 0.01},
      {2, 0.6, 0.7, 0.4},   {10, 0.05, 0.5, 0.004}, {2.5, 0.85, 0.9, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.alpha << " " << c.xf << " " << c.xd << " " << c.xb);
    const ConstantAlpha curve(c.alpha);
    const double liquid = (c.xd / c.xf - c.alpha * (1 - c.xd) / (1 - c.xf)) / (c.alpha - 1);
    const double vapour = (c.alpha * c.xd / c.xf - (1 - c.xd) / (1 - c.xf)) / (c.alpha - 1) - 1;
    const double tolerance = 1e-12 * (1 + liquid);
    EXPECT_NEAR(design_column(column(c.xf, c.xd, c.xb, 1, 50), curve).reflux_min,
                std::max(liquid, 0.0), tolerance);
    EXPECT_NEAR(design_column(column(c.xf, c.xd, c.xb, 0, 50), curve).reflux_min,
                std::max(vapour, 0.0), 1e-12 * (1 + vapour));
  }
}

// Ethanol–water at one atmosphere pinches the rectifying line on a tangent below the azeotrope,
// well above the feed pinch: a feed-pinch answer would step a column that cannot work.
// With straight lines between the tabulated points the tangent falls on the point
// (0.5732, 0.6841): Rmin = (0.8 − 0.6841)/(0.6841 − 0.5732) = 0.1159/0.1109 by hand.
TEST(Column, EthanolWaterTangentPinch) {
  const DesignSpec in = column(0.2, 0.8, 0.02, 1, 2);
  const TableEquilibrium linear = read_table(ethanol_water, Interpolation::linear);
  const DesignResult l = design_column(in, linear);
  EXPECT_NEAR(l.reflux_min, 0.1159 / 0.1109, 1e-12);
  EXPECT_EQ(l.pinch.kind, Pinch::Kind::tangent);
  EXPECT_EQ(l.pinch.section, Section::rectifying);
  EXPECT_NEAR(l.pinch.at.x, 0.5732, 1e-7);

  const TableEquilibrium pchip = read_table(ethanol_water, Interpolation::pchip);
  const DesignResult r = design_column(in, pchip);
  EXPECT_EQ(r.pinch.kind, Pinch::Kind::tangent);
  EXPECT_EQ(r.pinch.section, Section::rectifying);
  // The steepest chord from (xd, xd) to the curve over a fine grid, independently.
  double steepest = 0;
  for (int i = 1; i < 200000; ++i) {
    const double x = 0.2 + 0.6 * i / 200000;
    steepest = std::max(steepest, (0.8 - pchip.y(x)) / (0.8 - x));
  }
  EXPECT_NEAR(r.reflux_min, steepest / (1 - steepest), 1e-9);
  EXPECT_GT(r.pinch.at.x, 0.5732);
  EXPECT_LT(r.pinch.at.x, 0.6763);
  expect_minimum(in, pchip, r);

  const double feed_pinch = (0.8 - pchip.y(0.2)) / (pchip.y(0.2) - 0.2);
  EXPECT_LT(feed_pinch, 0.9);
  EXPECT_GT(r.reflux_min, 1.05);
  EXPECT_TRUE(design_column(column(0.2, 0.8, 0.02, 1, 0.95), pchip).infinite);
  EXPECT_TRUE(design_column(column(0.2, 0.8, 0.02, 1, 1.2), pchip).stages);
}

// Where the feed line meets the curve below xb, or a feed is vapour enough, the column first
// works where the stripping section gets vapour: V' = (R + 1)D − (1 − q) = 0 at
// R = (1 − q)(xd − xb)/(xf − xb) − 1. That is its minimum reflux, which a reflux factor scales;
// below it the column is infinite, whichever limit binds, and never an error.
TEST(Column, TheBoilupLimitIsTheMinimumRefluxWhereItBinds) {
  const TableEquilibrium ethanol = read_table(ethanol_water, Interpolation::pchip);
  const ConstantAlpha five(5), alpha(4.535), two(2.5);
  struct Case {
    const char* name;
    DesignSpec in;
    const Equilibrium& curve;
  };
  const Case cases[] = {
      {"saturated vapour, xf near xb", column(0.2, 0.9, 0.05, 0, 1), five},
      {"partly vaporised", column(0.241, 0.8499, 0.0929, 0.195, 1), alpha},
      {"superheated, the feed pinch below xb", column(0.5, 0.9, 0.4, -3, 1), two},
      {"a table's curve", column(0.1, 0.8, 0.09, 0, 1), ethanol},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DesignSpec& in = c.in;
    const double boilup = (1 - in.q) * (in.xd - in.xb) / (in.xf - in.xb) - 1;
    const DesignResult least = design_column(by_factor(in, 1.001), c.curve);
    EXPECT_NEAR(least.reflux_min, boilup, 1e-12 * boilup);
    EXPECT_EQ(least.pinch.kind, Pinch::Kind::boilup);
    EXPECT_EQ(least.pinch.section, Section::stripping);
    EXPECT_NEAR(least.pinch.at.x, in.xb, 1e-12);  // the lines meet there, on the feed line
    EXPECT_NEAR(in.q * least.pinch.at.x - (in.q - 1) * least.pinch.at.y, in.xf, 1e-12);
    EXPECT_NEAR(least.reflux, 1.001 * boilup, 1e-12 * boilup);
    EXPECT_TRUE(least.stages) << least.stop_reason;
    EXPECT_GT(least.flows.vapour_stripping, 0);
    for (const double below : {1.0, 0.97, 0.5}) {
      DesignSpec at = in;
      at.reflux = below * least.reflux_min;
      const DesignResult r = design_column(at, c.curve);
      EXPECT_TRUE(r.infinite) << below;
      EXPECT_FALSE(r.stages);
      EXPECT_NE(r.stop_reason.find("no vapour"), std::string::npos) << r.stop_reason;
    }
  }
  // Below the boil-up limit where a feed pinch binds higher still: infinite at the pinch.
  // D = 1/2: V' = 0 at R = 2; Rmin is above it.
  const DesignResult pinched = design_column(column(0.5, 0.9, 0.1, -0.5, 1.5), two);
  EXPECT_EQ(pinched.pinch.kind, Pinch::Kind::feed);
  EXPECT_GT(pinched.reflux_min, 2);
  EXPECT_TRUE(pinched.infinite);
  EXPECT_NE(pinched.stop_reason.find("feed pinch"), std::string::npos) << pinched.stop_reason;
}

}  // namespace
}  // namespace mt::design
