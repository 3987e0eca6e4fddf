// A mixture's curve from arbitrary numbers: two bundled components (any two, in either order),
// an activity model and its parameters, some missing or one too many, with arbitrary finite
// values, at an arbitrary finite pressure; now and then a bundled mixture at such a pressure.
// Made by the curve factory, it must be a SpecError naming the option at fault or a curve in
// [0, 1] with finite bubble points, and a column designed on it holds what every design holds.
//
// Layout (FuzzedDataProvider): the doubles from the front, the choices from the back.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "curves/make_curve.h"
#include "design/column.h"
#include "design/errors.h"
#include "fuzz_checks.h"
#include "fuzz_inputs.h"
#include "text/decimal.h"
#include "thermo/mixtures.h"

namespace {

using mt::fuzz::require;
using mt::fuzz::take_double;

struct Model {
  std::string_view name;
  std::vector<std::string_view> parameters;
};

const std::array<Model, 5> models{{{"ideal", {}},
                                   {"margules", {"A12", "A21"}},
                                   {"vanlaar", {"A12", "A21"}},
                                   {"wilson", {"a12", "a21", "V1", "V2"}},
                                   {"nrtl", {"b12", "b21", "alpha"}}}};

/// "name=value,..." for `model`: each of its names unless the fuzzer drops it, and now and then
/// a name it does not take.
std::optional<std::string> parameter_text(FuzzedDataProvider& in, const Model& model) {
  std::string text;
  std::vector<std::string_view> names = model.parameters;
  if (in.ConsumeIntegralInRange(0, 7) == 0) names.push_back("k");
  for (const std::string_view name : names) {
    if (in.ConsumeIntegralInRange(0, 15) == 0) continue;
    const auto value = take_double(in);
    if (!value) return std::nullopt;
    text += (text.empty() ? "" : ",") + std::string(name) + "=" + mt::text::shortest(*value);
  }
  return text;
}

/// The curve and its bubble points between the pure components.
void check_curve(const mt::design::Equilibrium& curve) {
  constexpr int steps = 32;
  for (int i = 0; i <= steps; ++i) {
    const double x = static_cast<double>(i) / steps;
    const double y = curve.y(x);
    require(std::isfinite(y) && y >= 0 && y <= 1, "a mixture's y(x) in [0, 1]");
    const double back = curve.x(y);
    require(std::isfinite(back) && back >= 0 && back <= 1, "a mixture's x(y) in [0, 1]");
    const std::optional<double> t = curve.temperature(x);
    require(t && std::isfinite(*t), "a mixture's bubble point finite");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  mt::curves::CurveDescription d;
  const auto pressure = take_double(in);
  if (!pressure) return -1;
  d.pressure = *pressure;
  static const std::vector<std::string> components = mt::thermo::list_components();
  static const std::vector<mt::thermo::MixtureInfo> mixtures = mt::thermo::list_mixtures();
  if (in.ConsumeIntegralInRange(0, 7) == 0) {
    d.kind = mt::curves::CurveKind::bundled_mixture;
    d.mixture = mixtures[in.ConsumeIntegralInRange<std::size_t>(0, mixtures.size() - 1)].name;
  } else {
    d.kind = mt::curves::CurveKind::own_components;
    const auto pick = [&] { return components[in.ConsumeIntegralInRange<std::size_t>(0, components.size() - 1)]; };
    d.components = pick() + "," + pick();
    const Model& model = models[in.ConsumeIntegralInRange<std::size_t>(0, models.size() - 1)];
    d.model = model.name;
    const auto parameters = parameter_text(in, model);
    if (!parameters) return -1;
    d.parameters = *parameters;
  }
  mt::design::DesignSpec spec;
  spec.xb = in.ConsumeProbability<double>();
  spec.xf = in.ConsumeProbability<double>();
  spec.xd = in.ConsumeProbability<double>();
  spec.q = in.ConsumeFloatingPointInRange(-2.0, 3.0);
  spec.reflux_factor = in.ConsumeFloatingPointInRange(0.5, 10.0);
  try {
    const mt::curves::Curve curve = mt::curves::make_curve(d);
    check_curve(curve.equilibrium());
    mt::fuzz::check_design(mt::design::design_column(spec, curve.equilibrium()));
  } catch (const mt::design::SpecError&) {
    // a pair, a model, a parameter or a pressure out of its range, or a column the curve cannot make
  }
  return 0;
}
