// The query of a request's URL, `xf=0.5&reflux-factor=1.3`, as its name and value pairs in
// order, percent-decoded ('+' a blank, as forms send it). Not what the names mean.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mt::serve {

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

/// The pairs of `query` (the part after '?'); none for a malformed percent escape. A pair
/// without '=' has an empty value; empty pairs (`a=1&&b=2`) are skipped.
std::optional<QueryPairs> parse_query(std::string_view query);

}  // namespace mt::serve
