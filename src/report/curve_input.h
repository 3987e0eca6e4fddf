// How the equilibrium curve was given for a design: a constant relative volatility, a table
// file read with an interpolation, or a mixture (bundled, or the user's pair) at a pressure.
// The design result does not carry it; the reports echo it among the inputs. Not the curve
// itself (that is design::Equilibrium).
#pragma once

#include <optional>
#include <string>

namespace mt::report {

struct CurveInput {
  std::optional<double> alpha;  ///< the relative volatility, when the curve is a constant α
  std::string table;            ///< the table's path as given; empty with a constant α
  std::string interpolation;    ///< "pchip" or "linear", with a table
  // A mixture's, initialised so that a brace list of the three above may leave them out.
  std::string mixture{};            ///< a mixture's name ("ethanol-water"); empty otherwise
  std::string model{};              ///< its activity-coefficient model ("vanlaar")
  std::string parameters{};         ///< with the user's own pair: the model's parameters as given
  std::optional<double> pressure{};  ///< kPa
  std::string description{};        ///< the curve's own one line
  std::string source{};             ///< where its numbers come from
  std::string model_title{};        ///< its model as books name it ("van Laar")
};

}  // namespace mt::report
