// How the equilibrium curve was given for a design: a constant relative volatility, or a table
// file read with an interpolation. The design result does not carry it; the reports echo it
// among the inputs. Not the curve itself (that is design::Equilibrium).
#pragma once

#include <optional>
#include <string>

namespace mt::report {

struct CurveInput {
  std::optional<double> alpha;  ///< the relative volatility, when the curve is a constant α
  std::string table;            ///< the table's path as given; empty with a constant α
  std::string interpolation;    ///< "pchip" or "linear", with a table
};

}  // namespace mt::report
