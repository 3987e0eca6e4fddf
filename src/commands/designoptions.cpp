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
CLI::Validator number(const std::string& range) {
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

/// Exactly one of `choices` given; `what` names the value they give.
void exactlyone(const std::vector<CLI::Option*>& choices, const std::string& what) {
  const auto given = std::count_if(choices.begin(), choices.end(), [](const CLI::Option* o) { return o->count() > 0; });
  if (given == 1) return;
  std::string names;
  for (const CLI::Option* o : choices) names += (names.empty() ? "" : " or ") + o->get_name() + " " + o->get_type_name();
  throw CLI::ValidationError(what, (given == 0 ? "give one of " : "give only one of ") + names);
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
  std::string components;
  const std::string compositions = "0 < xb < xf < xd < 1";
  CLI::App app("McCabe-Thiele design of a binary distillation column, in real arithmetic.",
               "mccabe-thiele design");
  app.get_formatter()->column_width(34);
  app.footer(footer());
  app.add_option("--xf", o.spec.xf, "feed, mole fraction of the more volatile component: " + compositions)
      ->required()->type_name("X")->check(number(compositions));
  app.add_option("--xd", o.spec.xd, "distillate: " + compositions)->required()->type_name("X")->check(number(compositions));
  app.add_option("--xb", o.spec.xb, "bottoms: " + compositions)->required()->type_name("X")->check(number(compositions));
  app.add_option("--q", o.spec.q,
                 "feed quality, any real number (default 1): > 1 subcooled liquid, 1 saturated liquid, "
                 "0 to 1 partly vaporised, 0 saturated vapour, < 0 superheated vapour")
      ->type_name("Q")->check(number("the feed quality q is any real number"));
  // The ways of giving the reflux; one of them, exactly.
  const std::vector<CLI::Option*> refluxchoice{
      app.add_option("--reflux", reflux, "reflux ratio R = L/D, R > 0 (R <= Rmin is an infinite column)")
          ->type_name("R")->check(number("R > 0")),
      app.add_option("--reflux-factor", refluxfactor, "the reflux as a multiple of the minimum, R = M Rmin, M > 0")
          ->type_name("M")->check(number("M > 0"))};
  CLI::Option* alphaoption = app.add_option("--alpha", alpha, "constant relative volatility, A > 1")
                                 ->type_name("A")->check(number("A > 1"));
  CLI::Option* tableoption = app.add_option("--equilibrium", o.curve.table, "an x-y equilibrium table (see below)")
                                 ->type_name("FILE");
  CLI::Option* mixtureoption =
      app.add_option("--mixture", o.curve.mixture, "a bundled mixture at --pressure (see 'mccabe-thiele mixtures')")
          ->type_name("NAME");
  CLI::Option* componentsoption =
      app.add_option("--components", components,
                     "your own pair of bundled components, the more volatile first, under --model with --parameters")
          ->type_name("A,B");
  app.add_option("--model", o.curve.model,
                 "the pair's activity coefficients: ideal, margules (A12, A21), vanlaar (A12, A21), "
                 "wilson (a12, a21 cal/mol; V1, V2 cm3/mol) or nrtl (b12, b21 cal/mol; alpha)")
      ->type_name("MODEL")->needs(componentsoption);
  app.add_option("--parameters", o.curve.parameters, "the model's parameters, as name=value,name=value")
      ->type_name("LIST")->needs(componentsoption);
  double pressure = thermo::atmosphere;
  CLI::Option* pressureoption =
      app.add_option("--pressure", pressure, "the column's pressure in kPa for a mixture, P > 0 (default 101.325)")
          ->type_name("P")->check(number("P > 0"));
  std::string interpolation = "pchip";
  app.add_option("--interpolation", interpolation,
                 "between the table's points: pchip (monotone cubic, the default) or linear")
      ->type_name("pchip|linear")->check(CLI::IsMember({"pchip", "linear"}))->needs(tableoption);
  app.add_option("--murphree", o.spec.murphree, "Murphree vapour efficiency of every plate, 0 < E <= 1 (default 1)")
      ->type_name("E")->check(number("0 < E <= 1"));
  std::string format = "text";
  app.add_option("--format", format, "the report on standard output: text (the default), json or csv (the stage table)")
      ->type_name("text|json|csv")->check(CLI::IsMember({"text", "json", "csv"}));
  app.add_option("--plot", o.plot, "also save the McCabe-Thiele diagram: a PNG (1600 x 1600 px), SVG or PDF by the extension")
      ->type_name("FILE")->check(plotfile());

  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return HelpText{app.help()};
  }
  exactlyone(refluxchoice, "the reflux");
  exactlyone({alphaoption, tableoption, mixtureoption, componentsoption}, "the equilibrium");
  if (pressureoption->count() > 0 && mixtureoption->count() + componentsoption->count() == 0)
    throw CLI::ValidationError("--pressure", "is for a mixture: give --mixture or --components with it");
  if (componentsoption->count() > 0 && o.curve.model.empty())
    throw CLI::ValidationError("--components", "needs --model");
  if (mixtureoption->count() + componentsoption->count() > 0) o.curve.pressure = pressure;
  if (componentsoption->count() > 0) o.components = components;
  if (refluxchoice[0]->count() > 0) o.spec.reflux = reflux;
  if (refluxchoice[1]->count() > 0) o.spec.refluxfactor = refluxfactor;
  if (alphaoption->count() > 0) o.curve.alpha = alpha;
  if (tableoption->count() > 0) {
    o.interpolation = interpolations.at(interpolation);
    o.curve.interpolation = interpolation;
  }
  o.format = formats.at(format);
  return o;
}

}  // namespace mt::commands
