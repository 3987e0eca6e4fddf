// Reading an equilibrium table from a text file (declared in table.h).
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "design/decimal.h"
#include "design/table.h"

namespace mt::design {
namespace {

std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

/// A row "x,y", "x , y" or "x y", else empty.
std::optional<Point> row(std::string_view line) {
  std::string_view first;
  std::string_view second;
  if (const auto comma = line.find(','); comma != std::string_view::npos) {
    first = trimmed(line.substr(0, comma));
    second = trimmed(line.substr(comma + 1));
  } else {
    const auto blank = line.find_first_of(" \t");
    if (blank == std::string_view::npos) return std::nullopt;
    first = line.substr(0, blank);
    second = trimmed(line.substr(blank));
  }
  const auto x = readfinite(first);
  const auto y = readfinite(second);
  if (!x || !y) return std::nullopt;
  return Point{*x, *y};
}

/// The rows of `in`, a table that `where` names in its messages ("FILE" of "FILE:LINE").
std::vector<Point> tablerows(std::istream& in, const std::string& where) {
  std::vector<Point> points;
  bool headerallowed = true;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    const std::string_view line = trimmed(text);
    if (line.empty() || line.front() == '#') continue;
    const auto point = row(line);
    const std::string at = where + ":" + std::to_string(number) + ": ";
    if (!point) {
      if (std::exchange(headerallowed, false)) continue;
      throw SpecError("equilibrium", at + "expected two numbers x, y separated by a comma or blanks");
    }
    headerallowed = false;
    if (auto fault = tablepointfault(points.empty() ? nullptr : &points.back(), *point))
      throw SpecError("equilibrium", at + *fault);
    points.push_back(*point);
  }
  return points;
}

}  // namespace

TableEquilibrium readtable(const std::string& path, Interpolation how) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) throw FileError(path, "is a folder, not a table");
  std::ifstream in(path);
  if (!in) {
    throw FileError(
        path, "cannot be opened: " + std::error_code(errno, std::generic_category()).message());
  }
  std::vector<Point> points = tablerows(in, path);
  if (in.bad()) throw FileError(path, "could not be read to the end");
  return TableEquilibrium(std::move(points), how, std::filesystem::path(path).filename().string());
}

TableEquilibrium read_table_text(const std::string& text, const std::string& name, Interpolation how) {
  std::istringstream in(text);
  return TableEquilibrium(tablerows(in, name), how, name);
}

}  // namespace mt::design
