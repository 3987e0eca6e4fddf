#include "commands/columnoptions.h"

#include <algorithm>
#include <map>

#include "design/constantalpha.h"
#include "report/plotformat.h"
#include "report/textreport.h"
#include "thermo/mixtures.h"

namespace mt::commands {
namespace {

const char* const conventions = R"(
Give one of --alpha, --equilibrium, --mixture and --components. The feed quality q is the
liquid that the feed adds to the stripping section per mole of feed: above 1 a subcooled
liquid, 1 a saturated liquid, between 0 and 1 partly vaporised, 0 a saturated vapour, below 0
a superheated vapour.

Conventions:
  %STAGES%
  The staircase starts at (xd, xd) and steps down. The feed stage is the first stage whose
  liquid is at or below the x where the two operating lines cross; the steps below it use the
  stripping line (the optimal feed location).
  Fractional stages = (n - 1) + (x[n-1] - xb) / (x[n-1] - x[n]), n being the last stage.
  Murphree: the liquid x[n] leaving a plate solves y[n] = yop(x[n]) + E (y*(x[n]) - yop(x[n])),
  yop being the operating line in force at x[n] and y* the equilibrium curve (the
  pseudo-equilibrium curve). The step whose equilibrium liquid reaches xb or below is the
  reboiler, taken at equilibrium.
  Minimum reflux: the smallest R at which neither operating line rises above the equilibrium
  curve between xb and xd. For a constant alpha that is the feed pinch, in closed form; a table
  may pinch at a tangent inside a section. R <= Rmin is an infinite column (exit status 0).
  Minimum stages: at total reflux, stepped on the diagonal (whole and fractional), and by
  Fenske's equation for a constant alpha. Gilliland's correlation in Molokanov's form gives N
  from R, Rmin and the minimum stages, beside the stepped count as a check.
  Flows are per mole of feed. Tables: two columns x, y separated by a comma or blanks; a
  header line and lines starting with # are allowed; x strictly increasing within [0, 1], y
  not decreasing; (0, 0) and (1, 1) are added when missing.
  Mixtures: the curve is the bubble point of each liquid at the pressure by modified Raoult's
  law, y P = x gamma Psat(T), with Antoine vapour pressures and the model's activity
  coefficients; each stage's temperature is its bubble point in degrees C. A warning says where
  a component's Antoine constants are used beyond the range they were fitted on. Parameters:
  ideal none; margules and vanlaar A12, A21 (ln gamma at infinite dilution); wilson a12, a21
  (cal/mol), V1, V2 (cm3/mol); nrtl b12, b21 (cal/mol), alpha. 'mccabe-thiele mixtures' lists
  the bundled mixtures, their sources, and the components.

Exit status: 0 a design, also an infinite one; 1 a table that cannot be read, an output or a
plot that cannot be written; 2 a bad option or value, or a malformed table row (FILE:LINE).
)";

CLI::Validator plotfile() {
  return CLI::Validator(
      [](std::string& path) -> std::string {
        if (report::plotformatfor(path)) return {};
        return "'" + path + "' is not a plot file; the file name ends in .png, .svg or .pdf";
      },
      "", "plot file");
}

const std::map<std::string, Format> formats{{"text", Format::text}, {"json", Format::json}, {"csv", Format::csv}};
const std::map<std::string, design::Interpolation> interpolations{{"pchip", design::Interpolation::pchip},
                                                                  {"linear", design::Interpolation::linear}};

}  // namespace

void ColumnOptionSet::addcolumn() {
  const std::string fractions = "0 < xb < xf < xd < 1";
  const auto number = [&](const std::string& name, double& value, const std::string& help) {
    return app_.add_option(name, value, help)->option_text("X REQUIRED")->check(numbercheck(fractions))->required();
  };
  number("--xf", o_.spec.xf, "feed, mole fraction of the more volatile component");
  number("--xd", o_.spec.xd, "distillate, mole fraction");
  number("--xb", o_.spec.xb, "bottoms, mole fraction (" + fractions + ")");
  app_.add_option("--q", o_.spec.q, "feed quality, any real number (default 1; see below)")
      ->option_text("Q")->check(numbercheck("any real number"));
}

void ColumnOptionSet::addcurveandoutputs(const std::string& csvhelp, const std::string& plothelp) {
  curve_ = {{app_.add_option("--alpha", alpha_, "constant relative volatility, A > 1")
                 ->option_text("A")->check(numbercheck("A > 1")),
             "A > 1"},
            {app_.add_option("--equilibrium", o_.curve.table, "an x-y table of the equilibrium curve (see below)")
                 ->option_text("FILE"),
             ""},
            {app_.add_option("--mixture", o_.curve.mixture, "a bundled mixture (see 'mccabe-thiele mixtures')")
                 ->option_text("NAME"),
             ""},
            {app_.add_option("--components", components_, "your own pair of bundled components, the more volatile first")
                 ->option_text("A,B"),
             ""}};
  CLI::Option* model = app_.add_option("--model", o_.curve.model,
                                       "with --components: ideal, margules, vanlaar, wilson or nrtl")
                           ->option_text("MODEL")->needs(curve_[3].option);
  curve_[3].option->needs(model);
  app_.add_option("--parameters", o_.curve.parameters, "with --components: the model's name=value,... (see below)")
      ->option_text("LIST")->needs(curve_[3].option);
  pressure_ = app_.add_option("--pressure", pressurekpa_, "with a mixture: its pressure in kPa, P > 0 (default 101.325)")
                  ->option_text("P")->check(numbercheck("P > 0"));
  app_.add_option("--interpolation", interpolation_, "with --equilibrium: pchip (the default) or linear")
      ->option_text("pchip|linear")->check(CLI::IsMember({"pchip", "linear"}))->needs(curve_[1].option);
  app_.add_option("--murphree", o_.spec.murphree, "Murphree vapour efficiency of every plate, 0 < E <= 1 (default 1)")
      ->option_text("E")->check(numbercheck("0 < E <= 1"));
  app_.add_option("--format", format_, "the report on standard output (default text; csv: " + csvhelp + ")")
      ->option_text("text|json|csv")->check(CLI::IsMember({"text", "json", "csv"}));
  app_.add_option("--plot", o_.plot, "also save " + plothelp + ", .svg or .pdf")
      ->option_text("FILE")->check(plotfile());
}

void ColumnOptionSet::finish() {
  const std::size_t curve = exactlyone(curve_);
  if (curve == 0) o_.curve.alpha = alpha_;
  if (curve == 1) {
    o_.interpolation = interpolations.at(interpolation_);
    o_.curve.interpolation = interpolation_;
  }
  const bool mixture = curve >= 2;
  if (pressure_->count() > 0 && !mixture)
    throw CLI::ValidationError("--pressure", "is for a mixture: give --mixture or --components with it");
  if (mixture) o_.curve.pressure = pressurekpa_;
  if (curve == 3) o_.components = components_;
  o_.format = formats.at(format_);
}

std::string conventionshelp() {
  std::string text = conventions;
  std::string stages;
  for (const char* c = report::stageconventions; *c != '\0'; ++c) stages += *c == '\n' ? std::string("\n  ") : std::string(1, *c);
  text.replace(text.find("%STAGES%"), 8, stages);
  return text;
}

std::unique_ptr<design::Equilibrium> makeequilibrium(const ColumnOptions& o, report::CurveInput& curve,
                                                     std::vector<std::string>& warnings) {
  if (o.curve.alpha) return std::make_unique<design::ConstantAlpha>(*o.curve.alpha);
  if (!o.curve.pressure && o.table_text)
    return std::make_unique<design::TableEquilibrium>(design::read_table_text(*o.table_text, o.curve.table, o.interpolation));
  if (!o.curve.pressure) return std::make_unique<design::TableEquilibrium>(design::readtable(o.curve.table, o.interpolation));
  auto mixture = o.components ? thermo::custommixture(*o.components, o.curve.model, o.curve.parameters, *o.curve.pressure)
                              : thermo::bundledmixture(o.curve.mixture, *o.curve.pressure);
  curve.mixture = mixture->info().name;
  curve.model = mixture->info().model;
  curve.description = mixture->describe();
  curve.source = mixture->info().source;
  warnings = mixture->warnings();
  return mixture;
}

std::string optionname(const std::string& name) {
  std::string option = "--" + name;
  std::replace(option.begin(), option.end(), '_', '-');
  return option;
}

}  // namespace mt::commands
