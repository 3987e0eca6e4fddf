// The curve factory over each kind of description: the curve it makes (its own one line says
// which, and with what), its warnings and the inputs the reports echo; a table read once through
// a cache; and a bad description of each kind naming its option.
#include "curves/make_curve.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <tuple>

#include "design/errors.h"
#include "scratch.h"

namespace mt::curves {
namespace {

const std::string ethanol_water = MT_SOURCE_DIR "/data/ethanol-water-101kPa.csv";

CurveDescription alpha(double a) {
  CurveDescription d;
  d.alpha = a;
  return d;
}

CurveDescription table(const std::string& path, design::Interpolation how = design::Interpolation::linear) {
  CurveDescription d;
  d.kind = CurveKind::table;
  d.table = path;
  d.interpolation = how;
  return d;
}

CurveDescription bundled(const std::string& name, double pressure = thermo::atmosphere) {
  CurveDescription d;
  d.kind = CurveKind::bundled_mixture;
  d.mixture = name;
  d.pressure = pressure;
  return d;
}

CurveDescription own(const std::string& components, const std::string& model, const std::string& parameters,
                     double pressure = 50) {
  CurveDescription d;
  d.kind = CurveKind::own_components;
  d.components = components;
  d.model = model;
  d.parameters = parameters;
  d.pressure = pressure;
  return d;
}

/// The echo's fields that come from the description and the mixture's name and model.
auto given(const report::CurveInput& e) {
  return std::tie(e.alpha, e.table, e.interpolation, e.mixture, e.model, e.parameters, e.pressure);
}

TEST(MakeCurve, EachKindMakesItsCurveWithItsWarningsAndEcho) {
  struct Case {
    const char* name;
    CurveDescription description;
    std::string describes;
    std::size_t warnings;
    report::CurveInput echo;
    const char* model_title;
  };
  const Case cases[] = {
      {"constant alpha", alpha(2.5), "constant relative volatility 2.5", 0, {2.5, "", ""}, ""},
      {"table", table(ethanol_water), "table ethanol-water-101kPa.csv (linear)", 0, {std::nullopt, ethanol_water, "linear"}, ""},
      // Ethanol's Antoine constants end below the bubble points of the dilute ethanol liquids.
      {"bundled mixture", bundled("ethanol-water"), "mixture ethanol-water (NRTL) at 101.325 kPa", 1,
       {std::nullopt, "", "", "ethanol-water", "nrtl", "", 101.325}, "NRTL"},
      {"own components", own("ethanol,water", "vanlaar", "A12=1.6798,A21=0.9227"),
       "mixture ethanol-water (van Laar) at 50 kPa", 0,
       {std::nullopt, "", "", "ethanol-water", "vanlaar", "A12=1.6798,A21=0.9227", 50}, "van Laar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Curve curve = make_curve(c.description);
    EXPECT_EQ(curve.equilibrium().describe(), c.describes);
    EXPECT_EQ(curve.warnings().size(), c.warnings);
    const report::CurveInput echo = curve_input(c.description, curve);
    EXPECT_EQ(given(echo), given(c.echo));
    EXPECT_EQ(echo.model_title, c.model_title);
    EXPECT_EQ(echo.description, echo.mixture.empty() ? "" : c.describes);
    EXPECT_EQ(echo.source.empty(), echo.mixture.empty());
  }
}

// Curves through one cache share the table it read; a curve made without one reads its own.
TEST(MakeCurve, TableThroughACacheIsReadOnce) {
  TableCache tables;
  const Curve first = make_curve(table(ethanol_water), &tables);
  const Curve second = make_curve(table(ethanol_water), &tables);
  const Curve alone = make_curve(table(ethanol_water));
  EXPECT_EQ(&first.equilibrium(), &second.equilibrium());
  EXPECT_NE(&first.equilibrium(), &alone.equilibrium());
  EXPECT_EQ(first.equilibrium().y(0.3), alone.equilibrium().y(0.3));
}

TEST(MakeCurve, BadDescriptionNamesItsOption) {
  const testing::Scratch scratch;
  const std::string malformed = scratch.path("bad.csv");
  std::ofstream(malformed) << "x,y\n0.5,0.7\nhalf,0.8\n";
  struct Case {
    const char* name;
    CurveDescription description;
    std::string option;  ///< of a SpecError; empty for a FileError on the description's table
  };
  const Case cases[] = {
      {"alpha of 1", alpha(1), "alpha"},
      {"a malformed table row", table(malformed), "equilibrium"},
      {"a table that is not there", table(scratch.path("missing.csv")), ""},
      {"an unknown mixture", bundled("brine-water"), "mixture"},
      {"a mixture at no pressure", bundled("ethanol-water", 0), "pressure"},
      {"an unknown component", own("ethanol,brine", "ideal", ""), "components"},
      {"an unknown model", own("ethanol,water", "unifac", ""), "model"},
      {"parameters that are not numbers", own("ethanol,water", "vanlaar", "A12=x,A21=1"), "parameters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      (void)make_curve(c.description);
      ADD_FAILURE() << "made a curve";
    } catch (const design::SpecError& e) {
      EXPECT_EQ(e.option(), c.option) << e.what();
    } catch (const design::FileError& e) {
      EXPECT_EQ(c.option, "") << e.what();
      EXPECT_EQ(e.path(), c.description.table);
    }
  }
}

}  // namespace
}  // namespace mt::curves
