#include "batch/columns.h"

#include <algorithm>
#include <string_view>

#include "design/records.h"

namespace mt::batch {

using design::SpecError;

const std::vector<std::string> resultcolumns{
    "stages", "stages_fractional", "feed_stage", "reflux_min", "stages_min", "stages_min_fractional",
    "status", "message"};

namespace {

std::string_view withoutbom(std::string_view name) {
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  if (name.substr(0, bom.size()) == bom) name.remove_prefix(bom.size());
  return name;
}

void require(bool present, const std::string& column, const std::string& reason) {
  if (!present) throw SpecError(column, reason);
}

}  // namespace

Columns readheader(const Fields& header) {
  Columns c;
  const std::pair<const char*, std::optional<std::size_t> Columns::*> known[] = {
      {"xf", &Columns::xf},           {"xd", &Columns::xd},
      {"xb", &Columns::xb},           {"q", &Columns::q},
      {"reflux", &Columns::reflux},   {"reflux_factor", &Columns::refluxfactor},
      {"alpha", &Columns::alpha},     {"equilibrium", &Columns::equilibrium},
      {"interpolation", &Columns::interpolation}, {"murphree", &Columns::murphree},
  };
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string name(i == 0 ? withoutbom(header[i]) : header[i]);
    if (std::find(c.names.begin(), c.names.end(), name) != c.names.end())
      throw SpecError(name, "the header names this column twice");
    if (std::find(resultcolumns.begin(), resultcolumns.end(), name) != resultcolumns.end())
      throw SpecError(name, "is a column the batch writes; the input cannot have it");
    for (const auto& [known_name, member] : known)
      if (name == known_name) c.*member = i;
    c.names.push_back(name);
  }
  for (const char* needed : {"xf", "xd", "xb"})
    require(std::find(c.names.begin(), c.names.end(), needed) != c.names.end(), needed,
            "the header names no such column; it needs xf, xd and xb");
  require(c.reflux || c.refluxfactor, "reflux", "the header needs a column reflux or reflux_factor");
  require(c.alpha || c.equilibrium, "alpha", "the header needs a column alpha or equilibrium");
  return c;
}

}  // namespace mt::batch
