#include "thermo/bubble_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/errors.h"
#include "design/records.h"
#include "thermo/mixtures.h"

namespace mt::thermo {
namespace {

// The solved bubble point leaves the stated residual, for every bundled pair over the whole
// composition range and at pressures from a tenth of an atmosphere to five.
TEST(BubblePoint, ResidualBelowTheStatedTolerance) {
  for (const auto& info : list_mixtures()) {
    for (const double kpa : {10.0, atmosphere, 500.0}) {
      SCOPED_TRACE(info.name + " at " + std::to_string(kpa) + " kPa");
      const auto curve = bundled_mixture(info.name, kpa);
      const BinarySystem& system = curve->system();
      double guess = system.antoine[0].tsat(kpa);
      for (int i = 0; i <= 200; ++i) {
        const double x = i / 200.0;
        const BubblePoint b = bubble_point(system, x, guess);
        EXPECT_LT(std::abs(bubble_residual(system, x, b.celsius)), bubble_tolerance) << "x = " << x;
        guess = b.celsius;
      }
    }
  }
}

// CRC Handbook of Chemistry and Physics, 97th ed. (2016), "Physical Constants of Organic
// Compounds": the normal boiling points at 101.325 kPa; water, 99.97 °C on ITS-90, from the
// same handbook's "Fixed Point Properties of H2O and D2O". The bubble points of the pure
// liquids are the Antoine fits of Smith, Van Ness and Abbott's Table B.2, which reproduce these
// within 0.2 K.
TEST(BubblePoint, NormalBoilingPointsOfThePureComponents) {
  struct Case {
    const char* mixture;
    double light, heavy;  // °C
  };
  const Case cases[] = {
      {"benzene-toluene", 80.09, 110.63}, {"ethanol-water", 78.29, 99.97},
      {"methanol-water", 64.6, 99.97},    {"acetone-water", 56.05, 99.97},
      {"acetone-methanol", 56.05, 64.6},  {"methanol-benzene", 64.6, 80.09},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mixture);
    const auto curve = bundled_mixture(c.mixture, atmosphere);
    EXPECT_NEAR(*curve->temperature(1), c.light, 0.2);
    EXPECT_NEAR(*curve->temperature(0), c.heavy, 0.2);
    EXPECT_NEAR(bubble_point(curve->system(), 1, 20).celsius, c.light, 0.2);
    EXPECT_NEAR(bubble_point(curve->system(), 0, 150).celsius, c.heavy, 0.2);
  }
}

TEST(BubblePoint, NoneWithinTheSearchedTemperatures) {
  for (const double kpa : {1e-15, 1e6}) {
    SCOPED_TRACE(kpa);
    try {
      bundled_mixture("benzene-toluene", kpa);
      ADD_FAILURE() << "a curve at " << kpa << " kPa";
    } catch (const design::SpecError& e) {
      EXPECT_EQ(e.option(), "pressure");
      EXPECT_NE(std::string(e.what()).find("no bubble point lies between"), std::string::npos);
    }
  }
}

// A model that cannot be evaluated is the parameters' fault whichever way the search goes,
// never a bracket that is not one.
TEST(BubblePoint, ModelWithoutFiniteCoefficientsBlamesTheParameters) {
  struct Undefined final : ActivityModel {
    std::array<double, 2> ln_gamma(double /*x1*/, double /*kelvin*/) const override {
      return {std::nan(""), std::nan("")};
    }
  };
  BinarySystem system = bundled_mixture("benzene-toluene", atmosphere)->system();
  system.model = std::make_shared<Undefined>();
  try {
    bubble_point(system, 0.5, 90);
    ADD_FAILURE() << "a bubble point";
  } catch (const design::SpecError& e) {
    EXPECT_EQ(e.option(), "parameters");
    EXPECT_NE(std::string(e.what()).find("no finite activity coefficients"), std::string::npos);
  }
}

}  // namespace
}  // namespace mt::thermo
