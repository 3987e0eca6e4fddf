#include "thermo/measured_data.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "text/read_number.h"
#include "text/trim.h"

namespace mt::thermo {
namespace {

std::vector<std::string_view> cells(std::string_view line) {
  std::vector<std::string_view> out;
  while (true) {
    const auto comma = line.find(',');
    out.push_back(text::trim(line.substr(0, comma)));
    if (comma == std::string_view::npos) return out;
    line.remove_prefix(comma + 1);
  }
}

}  // namespace

std::vector<MeasuredPoint> parse_measured_data(std::string_view text) {
  std::vector<std::string_view> header;
  std::vector<MeasuredPoint> points;
  std::ptrdiff_t ix = -1, iy = -1, it = -1;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const auto line = text::trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    const auto row = cells(line);
    if (header.empty()) {
      header = row;
      const auto column = [&](std::string_view name) {
        const auto found = std::find(header.begin(), header.end(), name);
        return found == header.end() ? -1 : found - header.begin();
      };
      ix = column("x");
      iy = column("y");
      it = column("temperature");
      if (ix < 0 || iy < 0) throw std::invalid_argument("measured data: no x and y columns");
      continue;
    }
    if (row.size() != header.size()) throw std::invalid_argument("measured data: row '" + std::string(line) + "'");
    const auto value = [&](std::ptrdiff_t i) {
      const auto number = text::read_finite(row[static_cast<std::size_t>(i)]);
      if (!number) throw std::invalid_argument("measured data: row '" + std::string(line) + "'");
      return *number;
    };
    points.push_back({value(ix), value(iy), it < 0 ? std::nullopt : std::optional<double>(value(it))});
  }
  return points;
}

}  // namespace mt::thermo
