#include "commands/designoptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "report/plotformat.h"
#include "report/textreport.h"
#include "thermo/mixtures.h"

namespace mt::commands {
namespace {

const char* const conventions = R"(
Give one of --reflux and --reflux-factor, and one of --alpha and --equilibrium. The feed
quality q is the liquid that the feed adds to the stripping section per mole of feed: above 1
a subcooled liquid, 1 a saturated liquid, between 0 and 1 partly vaporised, 0 a saturated
vapour, below 0 a superheated vapour.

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

std::string footer() {
  std::string text = conventions;
  std::string stages;
  for (const char* c = report::stageconventions; *c != '\0'; ++c) stages += *c == '\n' ? std::string("\n  ") : std::string(1, *c);
  text.replace(text.find("%STAGES%"), 8, stages);
  return text;
}

/// Takes a value that reads as a finite number; `range` says what the option accepts.
CLI::Validator numbercheck(const std::string& range) {
  return CLI::Validator(
      [range](std::string& text) -> std::string {
        double value = 0;
        if (CLI::detail::lexical_cast(text, value) && std::isfinite(value)) return {};
        return "'" + text + "' is not a finite number; " + range;
      },
      "", "number");
}

CLI::Validator plotfile() {
  return CLI::Validator(
      [](std::string& path) -> std::string {
        if (report::plotformatfor(path)) return {};
        return "'" + path + "' is not a plot file; the file name ends in .png, .svg or .pdf";
      },
      "", "plot file");
}

/// An option the user may be told about: its name with its value, and what it accepts.
struct Choice {
  CLI::Option* option;
  std::string range;
};

/// Exactly one of `choices` given.
void exactlyone(const std::vector<Choice>& choices) {
  const auto given =
      std::count_if(choices.begin(), choices.end(), [](const Choice& c) { return c.option->count() > 0; });
  if (given == 1) return;
  std::string names, ranges;
  for (const Choice& c : choices) {
    names += (names.empty() ? "" : ", ") + c.option->get_name();
    ranges += (ranges.empty() ? "" : " or ") + c.option->get_name() + " " + c.option->get_option_text() +
              (c.range.empty() ? "" : " (" + c.range + ")");
  }
  throw CLI::ValidationError(names, (given == 0 ? "give one of " : "give only one of ") + ranges);
}

const std::map<std::string, Format> formats{{"text", Format::text}, {"json", Format::json}, {"csv", Format::csv}};
const std::map<std::string, design::Interpolation> interpolations{{"pchip", design::Interpolation::pchip},
                                                                  {"linear", design::Interpolation::linear}};

}  // namespace

std::string optionname(const std::string& name) {
  std::string option = "--" + name;
  std::replace(option.begin(), option.end(), '_', '-');
  return option;
}

std::variant<DesignOptions, HelpText> parsedesignoptions(std::span<const std::string> args) {
  DesignOptions o;
  double alpha = 0, reflux = 0, refluxfactor = 0;
  std::string interpolation = "pchip", format = "text", components;
  double pressure = thermo::atmosphere;
  CLI::App app("McCabe-Thiele design of a binary distillation column, in real arithmetic.",
               "mccabe-thiele design");
  app.get_formatter()->column_width(32);
  app.footer(footer());
  const auto number = [&app](const std::string& name, double& value, const std::string& valuename,
                             const std::string& help, const std::string& range) {
    return app.add_option(name, value, help)->option_text(valuename)->check(numbercheck(range));
  };
  const std::string fractions = "0 < xb < xf < xd < 1";
  number("--xf", o.spec.xf, "X REQUIRED", "feed, mole fraction of the more volatile component", fractions)->required();
  number("--xd", o.spec.xd, "X REQUIRED", "distillate, mole fraction", fractions)->required();
  number("--xb", o.spec.xb, "X REQUIRED", "bottoms, mole fraction (" + fractions + ")", fractions)->required();
  number("--q", o.spec.q, "Q", "feed quality, any real number (default 1; see below)", "any real number");
  // The ways of giving the reflux: exactly one of them.
  const std::vector<Choice> refluxchoice{
      {number("--reflux", reflux, "R", "reflux ratio L/D, R > 0", "R > 0"), "R > 0"},
      {number("--reflux-factor", refluxfactor, "M", "the reflux as a multiple of the minimum, M > 0", "M > 0"),
       "M > 0"}};
  const std::vector<Choice> curvechoice{
      {number("--alpha", alpha, "A", "constant relative volatility, A > 1", "A > 1"), "A > 1"},
      {app.add_option("--equilibrium", o.curve.table, "an x-y table of the equilibrium curve (see below)")
           ->option_text("FILE"),
       ""},
      {app.add_option("--mixture", o.curve.mixture, "a bundled mixture (see 'mccabe-thiele mixtures')")
           ->option_text("NAME"),
       ""},
      {app.add_option("--components", components, "your own pair of bundled components, the more volatile first")
           ->option_text("A,B"),
       ""}};
  CLI::Option* model = app.add_option("--model", o.curve.model, "with --components: ideal, margules, vanlaar, "
                                      "wilson or nrtl")->option_text("MODEL")->needs(curvechoice[3].option);
  curvechoice[3].option->needs(model);
  app.add_option("--parameters", o.curve.parameters, "with --components: the model's name=value,... (see below)")
      ->option_text("LIST")->needs(curvechoice[3].option);
  CLI::Option* pressureoption =
      number("--pressure", pressure, "P", "with a mixture: its pressure in kPa, P > 0 (default 101.325)", "P > 0");
  app.add_option("--interpolation", interpolation, "with --equilibrium: pchip (the default) or linear")
      ->option_text("pchip|linear")->check(CLI::IsMember({"pchip", "linear"}))->needs(curvechoice[1].option);
  number("--murphree", o.spec.murphree, "E", "Murphree vapour efficiency of every plate, 0 < E <= 1 (default 1)", "0 < E <= 1");
  app.add_option("--format", format, "the report on standard output (default text; csv: the stage table)")
      ->option_text("text|json|csv")->check(CLI::IsMember({"text", "json", "csv"}));
  app.add_option("--plot", o.plot, "also save the diagram: .png (1600 x 1600 px), .svg or .pdf")
      ->option_text("FILE")->check(plotfile());

  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return HelpText{app.help()};
  } catch (const CLI::RequiredError&) {
    // An unknown argument says more than the missing ones it may have been meant as.
    if (app.remaining_size() > 0) throw CLI::ExtrasError(app.remaining());
    throw;
  }
  exactlyone(refluxchoice);
  exactlyone(curvechoice);
  if (refluxchoice[0].option->count() > 0) o.spec.reflux = reflux;
  if (refluxchoice[1].option->count() > 0) o.spec.refluxfactor = refluxfactor;
  if (curvechoice[0].option->count() > 0) o.curve.alpha = alpha;
  if (curvechoice[1].option->count() > 0) {
    o.interpolation = interpolations.at(interpolation);
    o.curve.interpolation = interpolation;
  }
  const bool mixture = curvechoice[2].option->count() + curvechoice[3].option->count() > 0;
  if (pressureoption->count() > 0 && !mixture)
    throw CLI::ValidationError("--pressure", "is for a mixture: give --mixture or --components with it");
  if (mixture) o.curve.pressure = pressure;
  if (curvechoice[3].option->count() > 0) o.components = components;
  o.format = formats.at(format);
  return o;
}

}  // namespace mt::commands
