// An equilibrium curve as the `curve` command lists it, so that a user can check a model before
// designing on it: at each liquid asked for, the vapour, the bubble temperature in °C and the
// activity coefficients (where the curve is a mixture's), the azeotropes, and the measured set
// a bundled pair was checked against. Mole fractions of the more volatile component. Plain
// values: computed elsewhere, written by equilibrium_report.h and drawn by the plot module.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "design/records.h"
#include "report/curve_input.h"

namespace mt::report {

struct EquilibriumPoint {
  double x = 0;
  double y = 0;
  std::optional<double> temperature;           ///< °C, the bubble point; a mixture's only
  std::optional<std::array<double, 2>> gamma;  ///< γ1, γ2 there; a mixture's only
};

/// A published measured set: its points (no γ), where they come from, and at what pressure.
struct MeasuredSet {
  std::vector<EquilibriumPoint> points;
  std::string source;
  double pressure_kpa = 0;
};

struct EquilibriumListing {
  CurveInput curve;
  std::vector<std::string> components;  ///< a mixture's two, the more volatile first; else empty
  std::vector<EquilibriumPoint> points;
  std::vector<design::Azeotrope> azeotropes;
  std::optional<MeasuredSet> measured;  ///< a bundled pair's, at the curve's pressure
  std::vector<std::string> warnings;    ///< the curve's own (Antoine ranges left)
};

}  // namespace mt::report
