#include "commands/stream_options.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <map>
#include <string>

#include "text/read_number.h"
#include "text/trim.h"

namespace mt::commands {
namespace {

constexpr const char* feed_form = "x=Z,q=Q,flow=F[,stage=N]";
constexpr const char* draw_form = "liquid|vapour,x=X,flow=S[,stage=N]";

/// "name=value" items, each name once, values finite numbers; `first`, where there is one,
/// gets the leading item that has no '=' (a side draw's phase).
std::map<std::string, double, std::less<>> items(const std::string& option, const char* form, std::string_view text,
                                                  std::string* first) {
  std::map<std::string, double, std::less<>> named;
  const auto fail = [&](const std::string& why) { throw CLI::ValidationError(option, why + "; the form is " + form); };
  bool leading = true;
  while (true) {
    const auto comma = text.find(',');
    const std::string_view item = text::trim(text.substr(0, comma));
    const auto equals = item.find('=');
    if (equals == std::string_view::npos) {
      if (first == nullptr || !leading) fail("'" + std::string(item) + "' is not of the form name=value");
      *first = std::string(item);
    } else {
      const std::string name(text::trim(item.substr(0, equals)));
      const auto value = text::read_finite(text::trim(item.substr(equals + 1)));
      if (!value) fail(name + " is '" + std::string(item.substr(equals + 1)) + "', not a finite number");
      if (!named.emplace(name, *value).second) fail(name + " is given twice");
    }
    leading = false;
    if (comma == std::string_view::npos) return named;
    text.remove_prefix(comma + 1);
  }
}

/// Takes `name` out of `named`: its value, or `fallback` where it is optional and missing.
double take(std::map<std::string, double, std::less<>>& named, const std::string& option, const char* form,
            const std::string& name, std::optional<double> fallback = std::nullopt) {
  const auto it = named.find(name);
  if (it == named.end()) {
    if (fallback) return *fallback;
    throw CLI::ValidationError(option, name + "= is missing; the form is " + form);
  }
  const double value = it->second;
  named.erase(it);
  return value;
}

std::optional<int> take_stage(std::map<std::string, double, std::less<>>& named, const std::string& option,
                              const char* form) {
  if (!named.contains("stage")) return std::nullopt;
  const double stage = take(named, option, form, "stage");
  if (!(stage >= 1 && stage <= 100000 && stage == std::floor(stage)))
    throw CLI::ValidationError(option, "stage=N takes a whole number from 1 to 100000 (1 the top stage)");
  return static_cast<int>(stage);
}

void require_all_taken(const std::map<std::string, double, std::less<>>& named, const std::string& option,
                       const char* form) {
  if (!named.empty()) throw CLI::ValidationError(option, "'" + named.begin()->first + "' is not known; the form is " + form);
}

}  // namespace

design::Feed parse_feed(std::string_view text) {
  const std::string option = "--feed";
  auto named = items(option, feed_form, text, nullptr);
  design::Feed f;
  f.x = take(named, option, feed_form, "x");
  f.q = take(named, option, feed_form, "q", 1.0);
  f.flow = take(named, option, feed_form, "flow");
  f.stage = take_stage(named, option, feed_form);
  require_all_taken(named, option, feed_form);
  return f;
}

design::SideDraw parse_side_draw(std::string_view text) {
  const std::string option = "--side-draw";
  std::string phase;
  auto named = items(option, draw_form, text, &phase);
  if (phase != "liquid" && phase != "vapour")
    throw CLI::ValidationError(option, "starts with liquid or vapour; the form is " + std::string(draw_form));
  design::SideDraw d;
  d.phase = phase == "liquid" ? design::Phase::liquid : design::Phase::vapour;
  d.x = take(named, option, draw_form, "x");
  d.flow = take(named, option, draw_form, "flow");
  d.stage = take_stage(named, option, draw_form);
  require_all_taken(named, option, draw_form);
  return d;
}

}  // namespace mt::commands
