// The shape of a column beyond one feed and a total condenser: several feeds, side draws, open
// steam in place of the reboiler, a partial condenser, and events placed on given stages. Mole
// fractions of the more volatile component; flows in any one unit (the report's are in it too).
// A spec, not a result: the design places the events and finds the flows.
#pragma once

#include <optional>
#include <vector>

namespace mt::design {

/// A feed of composition `x`, quality `q` and flow `flow`, on `stage` where that is given.
struct Feed {
  double x = 0;
  double q = 1;
  double flow = 1;
  std::optional<int> stage;
};

enum class Phase { liquid, vapour };

/// A side draw of `flow` of saturated liquid (composition x) or saturated vapour (composition y).
struct SideDraw {
  Phase phase = Phase::liquid;
  double x = 0;
  double flow = 0;
  std::optional<int> stage;
};

enum class Condenser { total, partial };

struct ColumnShape {
  std::vector<Feed> feeds;  ///< empty: the one feed is DesignSpec's xf and q, of flow 1
  std::vector<SideDraw> side_draws;
  bool open_steam = false;  ///< saturated steam of the heavier component (y = 0) for the reboiler
  Condenser condenser = Condenser::total;
  std::optional<int> feed_stage;  ///< of the one feed given by xf and q

  /// Anything beyond today's one feed on its optimal stage under a total condenser.
  bool shaped() const {
    return !feeds.empty() || !side_draws.empty() || open_steam || condenser == Condenser::partial ||
           feed_stage.has_value();
  }
};

}  // namespace mt::design
