// The streams of a shaped column as the command line gives them: `--feed x=Z,q=Q,flow=F[,stage=N]`
// and `--side-draw liquid|vapour,x=X,flow=S[,stage=N]`. Only the form is checked here (known
// names, finite numbers, a whole stage); whether they make a column is the design model's to say.
#pragma once

#include <string_view>

#include "design/shape.h"

namespace mt::commands {

/// Throws CLI::ValidationError naming --feed and what it takes.
design::Feed parse_feed(std::string_view text);

/// Throws CLI::ValidationError naming --side-draw and what it takes.
design::SideDraw parse_side_draw(std::string_view text);

}  // namespace mt::commands
