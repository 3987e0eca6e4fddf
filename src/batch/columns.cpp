#include "batch/columns.h"

#include <algorithm>
#include <string_view>

namespace mt::batch {

const std::vector<std::string> result_columns{
    "stages",  "stages_fractional", "feed_stage", "reflux_min", "stages_min", "stages_min_fractional",
    "status",  "message",           "reflux_used", "plates",    "fenske",     "gilliland"};

namespace {

std::string_view without_bom(std::string_view name) {
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  if (name.substr(0, bom.size()) == bom) name.remove_prefix(bom.size());
  return name;
}

void require(bool present, const std::string& reason) {
  if (!present) throw HeaderError("the header " + reason);
}

/// `name` in lower case (ASCII letters only): the key a column is known by.
std::string lowercase(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

/// A header that is one name holding a semicolon or a tab: a file separated by those.
void refuse_other_separators(const Fields& header) {
  if (header.size() != 1) return;
  const std::string_view name = header[0];
  const char* const separator = name.find(';') != std::string_view::npos    ? "semicolons"
                                : name.find('\t') != std::string_view::npos ? "tabs"
                                                                            : nullptr;
  if (separator != nullptr)
    throw HeaderError("the header is one column separated by " + std::string(separator) +
                      "; the batch reads columns separated by commas (save the file as CSV with commas)");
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
      {"mixture", &Columns::mixture}, {"pressure", &Columns::pressure},
      {"condenser", &Columns::condenser}, {"open_steam", &Columns::open_steam},
      {"feed_stage", &Columns::feed_stage},
  };
  refuse_other_separators(header);
  std::vector<std::string> keys;  // the names in lower case
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string name(i == 0 ? without_bom(header[i]) : header[i]);
    const std::string key = lowercase(name);
    if (std::find(keys.begin(), keys.end(), key) != keys.end())
      throw HeaderError("the header names the column " + name + " twice");
    if (key != "feed_stage" && std::find(result_columns.begin(), result_columns.end(), key) != result_columns.end())
      throw HeaderError("the header names the column " + name + ", which the batch writes; rename it");
    for (const auto& [known_name, member] : known)
      if (key == known_name) c.*member = i;
    c.names.push_back(name);
    keys.push_back(key);
  }
  for (const auto& [name, needed] : {std::pair{"xf", c.xf}, std::pair{"xd", c.xd}, std::pair{"xb", c.xb}})
    require(needed.has_value(), "has no column " + std::string(name) + "; it needs xf, xd and xb");
  require(c.reflux || c.reflux_factor, "has neither reflux nor reflux_factor; it needs one of them");
  require(c.alpha || c.equilibrium || c.mixture, "has none of alpha, equilibrium and mixture; it needs one of them");
  return c;
}

}  // namespace mt::batch
