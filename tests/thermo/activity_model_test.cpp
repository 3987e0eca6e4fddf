#include "thermo/activity_model.h"

#include <gtest/gtest.h>

#include <boost/math/differentiation/finite_difference.hpp>
#include <string>

#include "design/errors.h"
#include "design/records.h"

namespace mt::thermo {
namespace {

struct ModelCase {
  const char* model;
  const char* parameters;
};

// The bundled parameter sets, and some of the user's own.
const ModelCase models[] = {
    {"ideal", ""},
    {"margules", "A12=0.372,A21=0.198"},
    {"margules", "A12=-0.8,A21=1.1"},
    {"vanlaar", "A12=1.6798,A21=0.9227"},
    {"vanlaar", "A12=-0.5,A21=-1.5"},
    {"wilson", "a12=291.27,a21=1448.01,V1=74.05,V2=18.07"},
    {"wilson", "a12=-161.88,a21=583.11,V1=74.05,V2=40.73"},
    {"nrtl", "b12=-253.88,b21=845.21,alpha=0.2994"},
    {"nrtl", "b12=730.09,b21=1175.41,alpha=0.4743"},
};

// Gibbs–Duhem at constant temperature and pressure: x1 d ln γ1 + x2 d ln γ2 = 0. A coefficient
// with a wrong index or sign anywhere in a model breaks it.
TEST(ActivityModels, GibbsDuhem) {
  using boost::math::differentiation::finite_difference_derivative;
  for (const auto& c : models) {
    SCOPED_TRACE(std::string(c.model) + " " + c.parameters);
    const auto model = make_activity_model(c.model, parse_parameters(c.parameters));
    for (const double kelvin : {320.0, 370.0}) {
      for (const double x : {0.01, 0.2, 0.5, 0.77, 0.99}) {
        const auto lng1 = [&](double u) { return model->ln_gamma(u, kelvin)[0]; };
        const auto lng2 = [&](double u) { return model->ln_gamma(u, kelvin)[1]; };
        const double sum = x * finite_difference_derivative(lng1, x) +
                           (1 - x) * finite_difference_derivative(lng2, x);
        EXPECT_NEAR(sum, 0, 1e-9) << "x = " << x << ", T = " << kelvin;
      }
    }
  }
}

// Each coefficient is 1 in its own pure liquid; Margules and van Laar take theirs at infinite
// dilution as the parameters (their definition in the textbooks).
TEST(ActivityModels, PureAndInfiniteDilution) {
  for (const auto& c : models) {
    SCOPED_TRACE(std::string(c.model) + " " + c.parameters);
    const auto model = make_activity_model(c.model, parse_parameters(c.parameters));
    EXPECT_NEAR(model->ln_gamma(1, 350)[0], 0, 1e-15);
    EXPECT_NEAR(model->ln_gamma(0, 350)[1], 0, 1e-15);
  }
  const auto vanlaar = make_activity_model("vanlaar", parse_parameters("A12=1.6798,A21=0.9227"));
  EXPECT_DOUBLE_EQ(vanlaar->ln_gamma(0, 350)[0], 1.6798);
  EXPECT_DOUBLE_EQ(vanlaar->ln_gamma(1, 350)[1], 0.9227);
  const auto margules = make_activity_model("margules", parse_parameters("A12=0.372,A21=0.198"));
  EXPECT_DOUBLE_EQ(margules->ln_gamma(0, 350)[0], 0.372);
  EXPECT_DOUBLE_EQ(margules->ln_gamma(1, 350)[1], 0.198);
}

struct BadCase {
  const char* option;  // the option the error names
  const char* model;
  const char* parameters;
  const char* reason;  // part of the message
};

// The temperature-dependent forms hold the old ones: NRTL's tau_bij / T is bij / RT with
// tau_bij = bij / R, and Wilson's ln Λij = lambda_aij + lambda_bij / T is the volume form with
// lambda_a12 = ln(V2 / V1), lambda_b12 = −a12 / R. A T-dependent term changes γ with T.
TEST(ActivityModels, TemperatureFormsHoldTheEnergyForms) {
  const double r = gas_constant;
  const auto pairs = {
      std::pair{make_activity_model("nrtl", {{"b12", 758.683}, {"b21", 1109.3}, {"alpha", 0.47}}),
                make_activity_model("nrtl", {{"tau_b12", 758.683 / r}, {"tau_b21", 1109.3 / r},
                                           {"alpha", 0.47}})},
      std::pair{make_activity_model("wilson", {{"a12", -161.88}, {"a21", 583.11}, {"V1", 74.05}, {"V2", 40.73}}),
                make_activity_model("wilson", {{"lambda_a12", std::log(40.73 / 74.05)},
                                             {"lambda_a21", std::log(74.05 / 40.73)},
                                             {"lambda_b12", 161.88 / r},
                                             {"lambda_b21", -583.11 / r}})}};
  for (const auto& [energy, temperature] : pairs) {
    for (const double kelvin : {300.0, 350.0, 400.0}) {
      for (const double x : {0.1, 0.5, 0.9}) {
        SCOPED_TRACE(std::to_string(kelvin) + " K, x = " + std::to_string(x));
        EXPECT_NEAR(energy->ln_gamma(x, kelvin)[0], temperature->ln_gamma(x, kelvin)[0], 1e-12);
        EXPECT_NEAR(energy->ln_gamma(x, kelvin)[1], temperature->ln_gamma(x, kelvin)[1], 1e-12);
      }
    }
  }
  const auto shifted = make_activity_model("nrtl", {{"tau_a12", 0.5}, {"tau_e21", 0.1}, {"tau_f12", 1e-3},
                                                  {"alpha", 0.3}, {"alpha_T", 1e-3}});
  EXPECT_NE(shifted->ln_gamma(0.5, 300)[0], shifted->ln_gamma(0.5, 350)[0]);
}

TEST(ActivityModels, BadModelsAndParameters) {
  const BadCase cases[] = {
      {"model", "unifac", "", "'unifac' is not a model"},
      {"model", "VanLaar", "A12=1,A21=1", "not a model"},
      {"parameters", "vanlaar", "A12=1.6798", "A21 is missing"},
      {"parameters", "vanlaar", "", "A12 is missing"},
      {"parameters", "vanlaar", "A12=1,A21=1,A31=2", "not A31"},
      {"parameters", "ideal", "A12=1", "takes none, not A12"},
      {"parameters", "vanlaar", "A12=1,A21=-1", "of one sign"},
      {"parameters", "vanlaar", "A12=0,A21=0", "of one sign"},
      {"parameters", "margules", "A12=25,A21=0", "within -20 to 20"},
      {"parameters", "wilson", "a12=1,a21=1,V1=0,V2=18", "V1 and V2 must lie within 1 to 1000000"},
      {"parameters", "wilson", "a12=1e6,a21=1,V1=1,V2=18", "within -20000 to 20000"},
      {"parameters", "nrtl", "b12=1,b21=1,alpha=0", "alpha must lie in (0, 1]"},
      {"parameters", "nrtl", "b12=1,b21=1,alpha=1.5", "alpha must lie in (0, 1]"},
      {"parameters", "margules", "A12=1,A21=nan", "not a finite number"},
      {"parameters", "margules", "A12=1,A21=inf", "not a finite number"},
      {"parameters", "margules", "A12=1,A21=1x", "'1x', not a finite number"},
      {"parameters", "margules", "A12=1,A21=", "'', not a finite number"},
      {"parameters", "margules", "A12=1,A12=2", "A12 is given twice"},
      {"parameters", "margules", "A12=1;A21=2", "'1;A21=2', not a finite number"},
      {"parameters", "margules", "A12=1,,A21=2", "'' is not of the form name=value"},
      {"parameters", "margules", "=1,A21=2", "has no name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + c.parameters);
    try {
      make_activity_model(c.model, parse_parameters(c.parameters));
      ADD_FAILURE() << "accepted";
    } catch (const design::SpecError& e) {
      EXPECT_EQ(e.option(), c.option);
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

TEST(ActivityModels, ParameterSyntax) {
  EXPECT_EQ(parse_parameters(" A12 = 1.5 , A21=-2e-1 "), (Parameters{{"A12", 1.5}, {"A21", -0.2}}));
  EXPECT_TRUE(parse_parameters("  ").empty());
}

}  // namespace
}  // namespace mt::thermo
