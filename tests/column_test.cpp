#include "design/column.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "design/constantalpha.h"
#include "design/minimumreflux.h"
#include "design/operatinglines.h"
#include "design/table.h"
#include "designspec.h"

namespace mt::design {
namespace {

using testing::column;

const std::string ethanolwater = MT_SOURCE_DIR "/data/ethanol-water-101kPa.csv";

DesignSpec byfactor(DesignSpec in, double factor) {
  in.reflux.reset();
  in.refluxfactor = factor;
  return in;
}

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
void expectminimum(const DesignSpec& in, const Equilibrium& curve, const DesignResult& r) {
  const double above = r.refluxmin * (1 + 1e-7);
  for (int i = 0; i <= 20000; ++i) {
    const double x = in.xb + (in.xd - in.xb) * i / 20000;
    ASSERT_GE(clearance(in, curve, above, x), -1e-12) << "above the curve at x = " << x;
  }
  EXPECT_LT(clearance(in, curve, r.refluxmin * (1 - 1e-7), r.pinch.at.x), 0);
  EXPECT_NEAR(curve.y(r.pinch.at.x), r.pinch.at.y, 1e-12);
}

// The typical column of the classic run, stepped in real arithmetic. Check digits from an
// independent stepping of the same column; Rmin from Underwood's closed form for a saturated
// liquid feed at constant α, (xd/xf − α(1 − xd)/(1 − xf))/(α − 1) = 13/15; Fenske's
// ln 81 / ln 2.5 = 4.7959.
TEST(Column, TypicalDesign) {
  const ConstantAlpha curve(2.5);
  const DesignResult r = designcolumn(column(0.5, 0.9, 0.1, 1, 2), curve);
  EXPECT_FALSE(r.infinite);
  EXPECT_EQ(r.stages, 8);
  EXPECT_EQ(r.plates, 7);
  EXPECT_NEAR(*r.stagesfractional, 7.135801105706, 1e-9);
  EXPECT_EQ(r.feedstage, 4);
  EXPECT_NEAR(r.refluxmin, 13.0 / 15, 1e-15);
  EXPECT_NEAR(r.refluxfactor, 2 / (13.0 / 15), 1e-14);
  EXPECT_EQ(r.pinch.kind, Pinch::Kind::feed);
  EXPECT_EQ(r.pinch.at.x, 0.5);
  EXPECT_NEAR(r.pinch.at.y, 1.25 / 1.75, 1e-15);
  EXPECT_EQ(r.stagesmin, 5);
  EXPECT_NEAR(r.stagesminfractional, 4.848193703704, 1e-9);
  EXPECT_NEAR(*r.fenske, std::log(81) / std::log(2.5), 1e-14);
  EXPECT_NEAR(*r.gilliland, 7.600753109619, 1e-9);
  EXPECT_EQ(r.lines.intersection.x, 0.5);
  EXPECT_NEAR(r.lines.intersection.y, 1.9 / 3, 1e-15);
  const Flows& f = r.flows;
  EXPECT_DOUBLE_EQ(f.distillate, 0.5);
  EXPECT_DOUBLE_EQ(f.bottoms, 0.5);
  EXPECT_DOUBLE_EQ(f.liquidrectifying, 1);
  EXPECT_DOUBLE_EQ(f.vapourrectifying, 1.5);
  EXPECT_DOUBLE_EQ(f.liquidstripping, 2);
  EXPECT_DOUBLE_EQ(f.vapourstripping, 1.5);
  EXPECT_DOUBLE_EQ(f.boilupratio, 3);
  ASSERT_EQ(r.stagetable.size(), 8u);
  EXPECT_EQ(r.stagetable[0].y, 0.9);
  EXPECT_DOUBLE_EQ(r.stagetable[0].x, 18.0 / 23);
  EXPECT_EQ(r.stagetable[2].section, Section::rectifying);
  EXPECT_EQ(r.stagetable[3].section, Section::stripping);
  EXPECT_EQ(r.stagetable[7].stage, 8);
  EXPECT_LE(r.stagetable[7].x, 0.1);
  EXPECT_TRUE(r.azeotropes.empty());
  EXPECT_TRUE(r.warnings.empty());
  EXPECT_EQ(r.stopreason, "");
}

// Every thermal condition of the feed, from subcooled liquid to superheated vapour; counts
// from an independent stepping of each column.
TEST(Column, FeedConditions) {
  struct Case {
    double q;
    double reflux;
    int stages;
    double fractional;
    int feedstage;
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
    const DesignResult r = designcolumn(in, curve);
    EXPECT_EQ(r.stages, c.stages);
    EXPECT_NEAR(*r.stagesfractional, c.fractional, 1e-9);
    EXPECT_EQ(r.feedstage, c.feedstage);
    EXPECT_EQ(r.pinch.kind, Pinch::Kind::feed);
    // The pinch lies on the feed line, and the rectifying line at Rmin runs through it.
    EXPECT_NEAR(c.q * r.pinch.at.x - (c.q - 1) * r.pinch.at.y, 0.5, 1e-14);
    EXPECT_NEAR((0.9 - r.pinch.at.y) / (r.pinch.at.y - r.pinch.at.x), r.refluxmin, 1e-12);
    expectminimum(in, curve, r);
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
    EXPECT_NEAR(designcolumn(column(c.xf, c.xd, c.xb, 1, 50), curve).refluxmin,
                std::max(liquid, 0.0), tolerance);
    EXPECT_NEAR(designcolumn(column(c.xf, c.xd, c.xb, 0, 50), curve).refluxmin,
                std::max(vapour, 0.0), 1e-12 * (1 + vapour));
  }
}

// What must hold for every column: the balances close, the lines meet on the feed line, the
// count never rises with the reflux and comes down to the minimum stages, the fractional count
// lies in the last stage, and a Murphree efficiency a hair below 1 steps the ideal staircase.
TEST(Column, IdentitiesOverManyDesigns) {
  int designs = 0;
  for (const double alpha : {1.5, 2.5, 6.0}) {
    const ConstantAlpha curve(alpha);
    for (const double xf : {0.3, 0.5, 0.7}) {
      for (const auto& [xd, xb] : {std::pair{0.9, 0.1}, {0.95, 0.05}, {0.995, 0.02}}) {
        for (const double q : {-0.5, 0.0, 0.5, 1.0, 1.5}) {
          SCOPED_TRACE(::testing::Message() << "alpha " << alpha << " xf " << xf << " xd " << xd
                                            << " xb " << xb << " q " << q);
          // Multiples of the minimum, or of 0.1 where the column needs no reflux.
          const double rmin = minimumreflux(column(xf, xd, xb, q, 1), curve).reflux;
          int previous = std::numeric_limits<int>::max();
          for (const double factor : {1.05, 1.2, 1.5, 2.0, 4.0, 10.0, 100.0, 1e6}) {
            const DesignSpec in = column(xf, xd, xb, q, factor * (rmin > 0 ? rmin : 0.1));
            DesignResult r;
            try {
              r = designcolumn(in, curve);
            } catch (const SpecError& e) {
              // A vapour feed at a low reflux leaves the stripping section no vapour.
              EXPECT_EQ(e.option(), "reflux");
              EXPECT_LT(q, 1);
              continue;
            }
            ++designs;
            const Flows& f = r.flows;
            EXPECT_NEAR(f.distillate * xd + f.bottoms * xb, xf, 1e-15);
            EXPECT_NEAR(f.liquidstripping - f.vapourstripping, f.bottoms,
                        1e-12 * (1 + f.liquidstripping));
            const Point& p = r.lines.intersection;
            EXPECT_NEAR(q * p.x - (q - 1) * p.y, xf, 1e-12);
            EXPECT_NEAR((r.reflux * p.x + xd) / (r.reflux + 1), p.y, 1e-12);
            EXPECT_NEAR(xb + f.liquidstripping / f.vapourstripping * (p.x - xb), p.y, 1e-12);
            // The lines the result carries meet there too.
            EXPECT_NEAR(r.lines.rectifying(p.x), p.y, 1e-12);
            EXPECT_NEAR(r.lines.stripping(p.x), p.y, 1e-12);
            ASSERT_TRUE(r.stages) << r.stopreason;
            EXPECT_LE(*r.stages, previous) << "factor " << factor;
            previous = *r.stages;
            EXPECT_LE(*r.stagesfractional, *r.stages);
            EXPECT_GT(*r.stagesfractional, *r.stages - 1);
            EXPECT_GE(*r.stagesfractional, r.stagesminfractional - 1e-9);
            if (factor == 1e6) {
              EXPECT_EQ(*r.stages, r.stagesmin);
              EXPECT_NEAR(*r.stagesfractional, r.stagesminfractional, 1e-3);
            }
            DesignSpec almost = in;
            almost.murphree = 1 - 1e-12;
            const DesignResult m = designcolumn(almost, curve);
            EXPECT_EQ(m.stages, r.stages);
            EXPECT_NEAR(*m.stagesfractional, *r.stagesfractional, 1e-6);
          }
        }
      }
    }
  }
  EXPECT_GT(designs, 300);
}

// The pseudo-equilibrium curve runs from the line in force (E = 0) to the equilibrium curve
// (E = 1). The typical column's lines by hand: y = 0.1 + (4/3)(x − 0.1) at or below the
// intersection x = 0.5, y = 0.9 + (2/3)(x − 0.9) above it; y* = 2.5x/(1 + 1.5x).
TEST(Column, PseudoCurveRunsFromTheLineToTheCurve) {
  const ConstantAlpha curve(2.5);
  const OperatingLines lines = designcolumn(column(0.5, 0.9, 0.1, 1, 2), curve).lines;
  struct Case {
    double x, line, equilibrium;
  };
  const Case cases[] = {
      {0.1, 0.1, 0.25 / 1.15},        {0.3, 1.1 / 3, 0.75 / 1.45},   {0.5, 1.9 / 3, 1.25 / 1.75},
      {0.7, 2.3 / 3, 1.75 / 2.05},    {0.9, 0.9, 2.25 / 2.35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "x = " << c.x);
    EXPECT_NEAR(lines.pseudo_curve(curve, 0, c.x), c.line, 1e-15);
    EXPECT_DOUBLE_EQ(lines.pseudo_curve(curve, 1, c.x), curve.y(c.x));
    EXPECT_NEAR(lines.pseudo_curve(curve, 1, c.x), c.equilibrium, 1e-15);
    EXPECT_NEAR(lines.pseudo_curve(curve, 0.5, c.x), (c.line + c.equilibrium) / 2, 1e-15);
  }
}

// The lines at the minimum reflux meet on the feed line, and the line of the pinch's section
// runs through the pinch: a feed pinch is their corner. None where the rectifying line at Rmin
// runs parallel to the feed line (q = −Rmin) or Rmin is unbounded.
TEST(Column, MinimumRefluxLinesRunThroughThePinch) {
  const ConstantAlpha alpha(2.5);
  const TableEquilibrium ethanol = readtable(ethanolwater, Interpolation::pchip);
  // A kink just above the diagonal at x = 0.3 pinches the stripping line there.
  const TableEquilibrium kink({{0, 0}, {0.05, 0.2}, {0.3, 0.33}, {0.5, 0.8}, {1, 1}}, Interpolation::linear);
  struct Case {
    const char* name;
    const Equilibrium& curve;
    DesignSpec in;
    Pinch::Kind kind;
    Section section;
  };
  const Case cases[] = {
      {"saturated liquid", alpha, column(0.5, 0.9, 0.1, 1, 2), Pinch::Kind::feed, Section::rectifying},
      {"saturated vapour", alpha, column(0.5, 0.9, 0.1, 0, 3), Pinch::Kind::feed, Section::rectifying},
      {"superheated", alpha, column(0.5, 0.9, 0.1, -0.5, 3), Pinch::Kind::feed, Section::rectifying},
      {"ethanol-water", ethanol, column(0.2, 0.8, 0.02, 1, 2), Pinch::Kind::tangent, Section::rectifying},
      {"kink", kink, column(0.5, 0.9, 0.02, 1.2, 9), Pinch::Kind::tangent, Section::stripping},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DesignResult r = designcolumn(c.in, c.curve);
    ASSERT_EQ(r.pinch.kind, c.kind);
    ASSERT_EQ(r.pinch.section, c.section);
    ASSERT_TRUE(r.min_reflux_lines);
    const OperatingLines& m = *r.min_reflux_lines;
    const Point& corner = m.intersection;
    EXPECT_NEAR(c.in.q * corner.x - (c.in.q - 1) * corner.y, c.in.xf, 1e-12);
    EXPECT_NEAR(m.rectifying(corner.x), corner.y, 1e-12);
    EXPECT_NEAR(m.stripping(corner.x), corner.y, 1e-12);
    const Point& p = r.pinch.at;
    EXPECT_NEAR(c.section == Section::stripping ? m.stripping(p.x) : m.rectifying(p.x), p.y, 1e-9);
    if (c.kind == Pinch::Kind::feed) {
      EXPECT_NEAR(corner.x, p.x, 1e-12);
      EXPECT_NEAR(corner.y, p.y, 1e-12);
    }
  }
  EXPECT_FALSE(min_reflux_lines(column(0.5, 0.9, 0.1, -0.5, 1), 0.5));
  EXPECT_FALSE(min_reflux_lines(column(0.5, 0.9, 0.1, 1, 1), std::numeric_limits<double>::infinity()));
}

// A plate of Murphree vapour efficiency E brings the vapour E of the way from the vapour below
// it, y(n+1) = y_op(x(n)), to the vapour in equilibrium with its liquid:
// E = (y(n) − y(n+1)) / (y*(x(n)) − y(n+1)). Measured from the operating line, not the diagonal.
TEST(Column, MurphreePlatesGiveBackTheirEfficiency) {
  const ConstantAlpha curve(2.5);
  for (const double e : {0.3, 0.6, 0.95}) {
    SCOPED_TRACE(::testing::Message() << "E = " << e);
    DesignSpec in = column(0.5, 0.9, 0.1, 1, 2);
    in.murphree = e;
    const DesignResult r = designcolumn(in, curve);
    ASSERT_TRUE(r.stages) << r.stopreason;
    EXPECT_GT(*r.stagesfractional, 7.1358);
    const std::vector<Stage>& t = r.stagetable;
    for (std::size_t n = 0; n + 1 < t.size(); ++n)
      EXPECT_NEAR((t[n].y - t[n + 1].y) / (curve.y(t[n].x) - t[n + 1].y), e, 1e-9)
          << "plate " << n + 1;
    EXPECT_NEAR(t.back().x, curve.x(t.back().y), 1e-15) << "the reboiler is at equilibrium";
    if (e == 0.6) {
      // Independent stepping, the plates solved by bisection.
      EXPECT_EQ(r.stages, 12);
      EXPECT_NEAR(*r.stagesfractional, 11.708303619384, 1e-8);
      EXPECT_EQ(r.feedstage, 6);
    }
  }
}

// Ethanol–water at one atmosphere pinches the rectifying line on a tangent below the azeotrope,
// well above the feed pinch: a feed-pinch answer would step a column that cannot work.
// With straight lines between the tabulated points the tangent falls on the point
// (0.5732, 0.6841): Rmin = (0.8 − 0.6841)/(0.6841 − 0.5732) = 0.1159/0.1109 by hand.
TEST(Column, EthanolWaterTangentPinch) {
  const DesignSpec in = column(0.2, 0.8, 0.02, 1, 2);
  const TableEquilibrium linear = readtable(ethanolwater, Interpolation::linear);
  const DesignResult l = designcolumn(in, linear);
  EXPECT_NEAR(l.refluxmin, 0.1159 / 0.1109, 1e-12);
  EXPECT_EQ(l.pinch.kind, Pinch::Kind::tangent);
  EXPECT_EQ(l.pinch.section, Section::rectifying);
  EXPECT_NEAR(l.pinch.at.x, 0.5732, 1e-7);

  const TableEquilibrium pchip = readtable(ethanolwater, Interpolation::pchip);
  const DesignResult r = designcolumn(in, pchip);
  EXPECT_EQ(r.pinch.kind, Pinch::Kind::tangent);
  EXPECT_EQ(r.pinch.section, Section::rectifying);
  // The steepest chord from (xd, xd) to the curve over a fine grid, independently.
  double steepest = 0;
  for (int i = 1; i < 200000; ++i) {
    const double x = 0.2 + 0.6 * i / 200000;
    steepest = std::max(steepest, (0.8 - pchip.y(x)) / (0.8 - x));
  }
  EXPECT_NEAR(r.refluxmin, steepest / (1 - steepest), 1e-9);
  EXPECT_GT(r.pinch.at.x, 0.5732);
  EXPECT_LT(r.pinch.at.x, 0.6763);
  expectminimum(in, pchip, r);

  const double feedpinch = (0.8 - pchip.y(0.2)) / (pchip.y(0.2) - 0.2);
  EXPECT_LT(feedpinch, 0.9);
  EXPECT_GT(r.refluxmin, 1.05);
  EXPECT_TRUE(designcolumn(column(0.2, 0.8, 0.02, 1, 0.95), pchip).infinite);
  EXPECT_TRUE(designcolumn(column(0.2, 0.8, 0.02, 1, 1.2), pchip).stages);
}

// At or below the minimum reflux nothing is stepped; just above it the staircase ends all the
// same, either at xb or where it stops making progress, with the reason.
TEST(Column, InfiniteAndNearlyInfinite) {
  const ConstantAlpha alpha(2.5);
  const TableEquilibrium table = readtable(ethanolwater, Interpolation::pchip);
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
      const DesignResult r = designcolumn(byfactor(in, factor), c.curve);
      EXPECT_TRUE(r.infinite);
      EXPECT_FALSE(r.stages);
      EXPECT_FALSE(r.stagesfractional);
      EXPECT_FALSE(r.feedstage);
      EXPECT_FALSE(r.gilliland);
      EXPECT_TRUE(r.stagetable.empty());
      EXPECT_NE(r.stopreason.find("minimum reflux"), std::string::npos) << r.stopreason;
      EXPECT_GT(r.stagesmin, 0);
    }
    for (const double factor : {1 + 1e-15, 1 + 1e-12}) {
      const DesignResult r = designcolumn(byfactor(in, factor), c.curve);
      EXPECT_EQ(r.infinite, !r.stages);
      EXPECT_LT(r.stagetable.size(), 1000000u);
      if (r.infinite) {
        EXPECT_NE(r.stopreason.find("no progress"), std::string::npos) << r.stopreason;
      }
    }
  }
}

TEST(Column, Warnings) {
  const ConstantAlpha curve(2.5);
  const DesignResult close = designcolumn(byfactor(column(0.5, 0.9, 0.1, 1, 1), 1.03), curve);
  ASSERT_EQ(close.warnings.size(), 1u);
  EXPECT_NE(close.warnings[0].find("below 1.05"), std::string::npos) << close.warnings[0];

  // No cap on the count: a close-boiling pair to high purity.
  const DesignResult many =
      designcolumn(byfactor(column(0.5, 0.999, 0.001, 1, 1), 1.5), ConstantAlpha(1.1));
  ASSERT_TRUE(many.stages);
  EXPECT_GT(*many.stages, 200);
  EXPECT_EQ(many.stagetable.size(), static_cast<std::size_t>(*many.stages));
  ASSERT_EQ(many.warnings.size(), 1u);
  EXPECT_NE(many.warnings[0].find("more than 200"), std::string::npos) << many.warnings[0];

  // y*(xf) above xd: the feed alone is rich enough, any reflux works.
  const DesignResult none = designcolumn(column(0.85, 0.9, 0.1, 1, 2), curve);
  EXPECT_EQ(none.refluxmin, 0);
  EXPECT_EQ(none.refluxfactor, 0);
  EXPECT_TRUE(none.stages);
  ASSERT_EQ(none.warnings.size(), 1u);
  EXPECT_NE(none.warnings[0].find("minimum reflux is 0"), std::string::npos) << none.warnings[0];
}

TEST(Column, BadInputsNameTheirOption) {
  const ConstantAlpha curve(2.5);
  const TableEquilibrium ethanol = readtable(ethanolwater, Interpolation::pchip);
  // Curves that all but lie on the diagonal: their staircases would run to some 10^9 stages
  // (and their tables out of memory), each step still a measurable advance.
  const ConstantAlpha nearlyone(1.00000001);
  const TableEquilibrium nearlydiagonal({{0, 0}, {0.5, 0.5 + 1e-8}, {1, 1}}, Interpolation::linear);
  const DesignSpec good = column(0.5, 0.9, 0.1, 1, 2);
  struct Case {
    const char* name;
    DesignSpec in;
    const char* option;
    const char* reason;
    const Equilibrium& curve;
  };
  const auto with = [&](auto change) {
    DesignSpec in = good;
    change(in);
    return in;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"xf NaN", with([&](DesignSpec& s) { s.xf = nan; }), "xf", "strictly between 0 and 1", curve},
      {"xf 1", with([](DesignSpec& s) { s.xf = 1; }), "xf", "0 < xb < xf < xd < 1", curve},
      {"xd inf", with([&](DesignSpec& s) { s.xd = inf; }), "xd", "strictly between 0 and 1", curve},
      {"xd below xf", with([](DesignSpec& s) { s.xd = 0.4; }), "xd", "must be above xf", curve},
      {"xd at xf", with([](DesignSpec& s) { s.xd = 0.5; }), "xd", "must be above xf", curve},
      {"xb 0", with([](DesignSpec& s) { s.xb = 0; }), "xb", "strictly between 0 and 1", curve},
      {"xb above xf", with([](DesignSpec& s) { s.xb = 0.6; }), "xb", "must be below xf", curve},
      {"q NaN", with([&](DesignSpec& s) { s.q = nan; }), "q", "finite number", curve},
      {"q inf", with([&](DesignSpec& s) { s.q = -inf; }), "q", "any real", curve},
      {"both", with([](DesignSpec& s) { s.refluxfactor = 1.5; }), "reflux", "not both", curve},
      {"neither", with([](DesignSpec& s) { s.reflux.reset(); }), "reflux", "reflux factor", curve},
      {"reflux 0", with([](DesignSpec& s) { s.reflux = 0; }), "reflux", "greater than 0", curve},
      {"reflux NaN", with([&](DesignSpec& s) { s.reflux = nan; }), "reflux", "greater than 0",
       curve},
      {"reflux inf", with([&](DesignSpec& s) { s.reflux = inf; }), "reflux", "finite", curve},
      {"factor -1", byfactor(good, -1), "reflux_factor", "greater than 0", curve},
      {"factor NaN", byfactor(good, nan), "reflux_factor", "greater than 0", curve},
      {"murphree 0", with([](DesignSpec& s) { s.murphree = 0; }), "murphree", "(0, 1]", curve},
      {"murphree 1.5", with([](DesignSpec& s) { s.murphree = 1.5; }), "murphree", "(0, 1]", curve},
      {"murphree NaN", with([&](DesignSpec& s) { s.murphree = nan; }), "murphree", "(0, 1]", curve},
      // D = 1/2: V' = (R + 1)/2 − 1.5 is 0 at R = 2.
      {"no stripping vapour", column(0.5, 0.9, 0.1, -0.5, 2), "reflux", "must be above 2", curve},
      // The feed line meets the curve below xb, so the minimum reflux is the rectifying line's
      // touch at xb, 1.22; V' = 0 at R = 19.
      {"no stripping vapour by factor", byfactor(column(0.5, 0.9, 0.4, -3, 1), 2), "reflux_factor",
       "reflux factor must be above", curve},
      {"no minimum to multiply", byfactor(column(0.85, 0.9, 0.1, 1, 1), 2), "reflux_factor",
       "minimum reflux is 0", curve},
      {"distillate beyond the azeotrope", column(0.5, 0.95, 0.1, 1, 2), "xd",
       "azeotrope x = 0.8943", ethanol},
      {"alpha all but 1", good, "alpha", "too close to 1 for this column: at total reflux, more than 100000 stages",
       nearlyone},
      {"a table all but on the diagonal", good, "equilibrium", "at total reflux, more than 100000 stages",
       nearlydiagonal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      designcolumn(c.in, c.curve);
      ADD_FAILURE() << "accepted";
    } catch (const SpecError& e) {
      EXPECT_EQ(e.option(), c.option);
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
  for (const double alpha : {1.0, 0.5, nan, inf})
    EXPECT_THROW(ConstantAlpha{alpha}, SpecError) << alpha;
}

}  // namespace
}  // namespace mt::design
