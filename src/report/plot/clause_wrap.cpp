#include "report/plot/clause_wrap.h"

#include <algorithm>

namespace mt::report {

std::vector<std::string> wrap_clauses(const std::string& line, double width,
                                      const std::function<double(const std::string&)>& width_of) {
  std::vector<std::string> lines;
  std::string current;
  for (std::size_t from = 0;;) {
    const std::size_t end = std::min(line.find(", ", from), line.find("; ", from));
    const std::string clause = line.substr(from, end == std::string::npos ? end : end + 1 - from);
    std::string joined = current;
    if (!joined.empty()) joined += ' ';
    joined += clause;
    if (current.empty() || width_of(joined) <= width) {
      current = joined;
    } else {
      lines.push_back(current);
      current = clause;
    }
    if (end == std::string::npos) break;
    from = end + 2;
  }
  lines.push_back(current);
  return lines;
}

}  // namespace mt::report
