// A title line broken between its clauses, so that a figure and what it says ("R = 5.756 =
// 1.23456 Rmin") stay on one line. Widths are whatever `width_of` measures (page points);
// the text may be Pango markup, which never holds a clause's separator.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mt::report {

/// `line` in lines at most `width` wide, broken only after a ", " or "; " (the separator's
/// space dropped); a clause wider than `width` is a line of its own.
std::vector<std::string> wrap_clauses(const std::string& line, double width,
                                      const std::function<double(const std::string&)>& width_of);

}  // namespace mt::report
