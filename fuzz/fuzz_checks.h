// What every design the fuzz targets make must hold, whatever its inputs: finite minimum and
// working reflux, stage counts never negative, a fractional count within one of the whole one
// and a feed stage inside the column. A breach aborts with the reason, which libFuzzer keeps as
// a crash. Not the design's own checks of its inputs: those throw SpecError before any of this.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "design/records.h"
#include "design/sweep.h"

namespace mt::fuzz {

/// Aborts, naming what failed, unless `holds`.
inline void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

/// The counts of a column that closes, or their absence where it does not.
inline void check_counts(bool infinite, const std::optional<int>& stages, const std::optional<double>& fractional,
                         const std::optional<int>& feed_stage) {
  if (infinite) {
    require(!stages && !fractional, "an infinite column reports no stage count");
    return;
  }
  require(stages.has_value(), "a column that is not infinite has a stage count");
  require(*stages >= 1, "a closed column has at least the reboiler");
  require(fractional && std::isfinite(*fractional) && std::fabs(*fractional - *stages) <= 1,
          "fractional stages within one of the whole count");
  require(feed_stage && *feed_stage >= 1 && *feed_stage <= *stages, "the feed stage inside the column");
}

inline void check_minimums(double reflux_min, int stages_min, double stages_min_fractional) {
  require(std::isfinite(reflux_min) && reflux_min >= 0, "a finite minimum reflux, never negative");
  require(stages_min >= 0, "minimum stages never negative");
  require(std::isfinite(stages_min_fractional) && std::fabs(stages_min_fractional - stages_min) <= 1,
          "fractional minimum stages within one of the whole count");
}

inline void check_design(const design::DesignResult& r) {
  require(std::isfinite(r.reflux) && r.reflux >= 0, "a finite reflux, never negative");
  check_minimums(r.reflux_min, r.stages_min, r.stages_min_fractional);
  check_counts(r.infinite, r.stages, r.stages_fractional, r.feed_stage);
  const design::Flows& f = r.flows;
  for (const double flow : {f.distillate, f.bottoms, f.liquid_rectifying, f.vapour_rectifying, f.liquid_stripping,
                            f.vapour_stripping, f.boilup_ratio})
    require(std::isfinite(flow), "every flow finite");
  for (const design::Stage& s : r.stage_table)
    require(std::isfinite(s.x) && std::isfinite(s.y), "every stage's compositions finite");
  if (r.gilliland) require(std::isfinite(*r.gilliland), "Gilliland's estimate finite");
}

inline void check_sweep(const design::Sweep& s) {
  check_minimums(s.reflux_min, s.stages_min, s.stages_min_fractional);
  for (const design::SweepPoint& p : s.points) {
    require(std::isfinite(p.reflux) && p.reflux > 0, "a sweep point's reflux finite and positive");
    require(std::isfinite(p.reflux_factor), "a sweep point's reflux factor finite");
    check_counts(p.infinite, p.stages, p.stages_fractional, p.feed_stage);
  }
}

}  // namespace mt::fuzz
