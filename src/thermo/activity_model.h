// The activity coefficients of a binary liquid: ln γ1 and ln γ2 as functions of the mole
// fraction x1 of component 1 and the temperature in K. Not the vapour pressures (antoine.h) nor
// the phase equilibrium (bubble_point.h). One model a file behind this face, made by name.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "thermo/parameters.h"

namespace mt::thermo {

/// The gas constant in cal/(mol·K), the unit of the published Wilson and NRTL energies.
inline constexpr double gas_constant = 8.314462618 / 4.184;

class ActivityModel {
 public:
  virtual ~ActivityModel() = default;
  /// {ln γ1, ln γ2} of the liquid with mole fraction `x1` of component 1 at `kelvin`. Defined a
  /// little beyond [0, 1] too, so that derivatives can be taken at the ends.
  virtual std::array<double, 2> ln_gamma(double x1, double kelvin) const = 0;
};

/// A model's name on the command line and in the data file, and its name in a report.
struct ModelName {
  std::string_view option;  ///< "vanlaar"
  std::string_view title;   ///< "van Laar"
};

/// The models, in the order the help lists them: ideal, margules, vanlaar, wilson, nrtl.
const std::vector<ModelName>& activity_models();

/// The report's name of the model named `option` ("van Laar" for "vanlaar"); `option` itself
/// where no model has that name.
std::string_view model_title(std::string_view option);

/// The model named `option` with `parameters`. Throws SpecError("model") for an unknown name
/// and SpecError("parameters") for a parameter missing, unknown or out of its range.
std::unique_ptr<ActivityModel> make_activity_model(std::string_view option,
                                                 const Parameters& parameters);

}  // namespace mt::thermo
