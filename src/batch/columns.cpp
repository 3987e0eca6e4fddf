#include "batch/columns.h"

#include <algorithm>
#include <string_view>

namespace mt::batch {

const std::vector<std::string> result_columns{
    "stages", "stages_fractional", "feed_stage", "reflux_min", "stages_min", "stages_min_fractional",
    "status", "message"};

namespace {

std::string_view without_bom(std::string_view name) {
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  if (name.substr(0, bom.size()) == bom) name.remove_prefix(bom.size());
  return name;
}

void require(bool present, const std::string& reason) {
  if (!present) throw HeaderError("the header " + reason);
}

}  // namespace

std::vector<std::string> Columns::results() const {
  std::vector<std::string> carried = result_columns;
  if (feed_stage) carried.erase(std::find(carried.begin(), carried.end(), "feed_stage"));
  return carried;
}

Columns read_header(const Fields& header) {
  Columns c;
  const std::pair<const char*, std::optional<std::size_t> Columns::*> known[] = {
      {"xf", &Columns::xf},           {"xd", &Columns::xd},
      {"xb", &Columns::xb},           {"q", &Columns::q},
      {"reflux", &Columns::reflux},   {"reflux_factor", &Columns::reflux_factor},
      {"alpha", &Columns::alpha},     {"equilibrium", &Columns::equilibrium},
      {"interpolation", &Columns::interpolation}, {"murphree", &Columns::murphree},
      {"condenser", &Columns::condenser}, {"open_steam", &Columns::open_steam},
      {"feed_stage", &Columns::feed_stage},
  };
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string name(i == 0 ? without_bom(header[i]) : header[i]);
    if (std::find(c.names.begin(), c.names.end(), name) != c.names.end())
      throw HeaderError("the header names the column " + name + " twice");
    if (name != "feed_stage" && std::find(result_columns.begin(), result_columns.end(), name) != result_columns.end())
      throw HeaderError("the header names the column " + name + ", which the batch writes; rename it");
    for (const auto& [known_name, member] : known)
      if (name == known_name) c.*member = i;
    c.names.push_back(name);
  }
  for (const auto& [name, needed] : {std::pair{"xf", c.xf}, std::pair{"xd", c.xd}, std::pair{"xb", c.xb}})
    require(needed.has_value(), "has no column " + std::string(name) + "; it needs xf, xd and xb");
  require(c.reflux || c.reflux_factor, "has neither reflux nor reflux_factor; it needs one of them");
  require(c.alpha || c.equilibrium, "has neither alpha nor equilibrium; it needs one of them");
  return c;
}

}  // namespace mt::batch
