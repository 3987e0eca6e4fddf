#include "thermo/activity_model.h"

#include <string>

#include "design/errors.h"
#include "design/records.h"
#include "thermo/ideal.h"
#include "thermo/margules.h"
#include "thermo/nrtl.h"
#include "thermo/van_laar.h"
#include "thermo/wilson.h"

namespace mt::thermo {

const std::vector<ModelName>& activity_models() {
  static const std::vector<ModelName> models = {{"ideal", "ideal liquid (Raoult's law)"},
                                                {"margules", "two-parameter Margules"},
                                                {"vanlaar", "van Laar"},
                                                {"wilson", "Wilson"},
                                                {"nrtl", "NRTL"}};
  return models;
}

std::string_view model_title(std::string_view option) {
  for (const auto& model : activity_models()) {
    if (model.option == option) return model.title;
  }
  return option;
}

std::unique_ptr<ActivityModel> make_activity_model(std::string_view option,
                                                 const Parameters& parameters) {
  if (option == "ideal") return std::make_unique<Ideal>(parameters);
  if (option == "margules") return std::make_unique<Margules>(parameters);
  if (option == "vanlaar") return std::make_unique<VanLaar>(parameters);
  if (option == "wilson") return std::make_unique<Wilson>(parameters);
  if (option == "nrtl") return std::make_unique<Nrtl>(parameters);
  throw design::SpecError("model", "'" + std::string(option) +
                                       "' is not a model; use ideal, margules, vanlaar, wilson or nrtl");
}

}  // namespace mt::thermo
