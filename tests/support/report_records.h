// Hand-filled design records for the writers' tests: the typical column (xf 0.5, xd 0.9, xb 0.1,
// saturated liquid, R = 2, constant alpha 2.5) as the design model finds it, and the same
// column below its minimum reflux. Filled by hand so the writers are tested apart from the model.
#pragma once

#include "design/records.h"

namespace mt::testing {

inline design::DesignResult typical_result() {
  using design::Section;
  design::DesignResult r;
  r.inputs = {0.5, 0.9, 0.1, 1, 2.0, std::nullopt, 1};
  r.stages = 8;
  r.stages_fractional = 7.135801105706116;
  r.plates = 7;
  r.feed_stage = 4;
  r.reflux = 2;
  r.reflux_min = 0.8666666666666667;
  r.reflux_factor = 2.3076923076923075;
  r.pinch = {design::Pinch::Kind::feed, {0.5, 0.7142857142857143}, Section::rectifying};
  r.stages_min = 5;
  r.stages_min_fractional = 4.848;
  r.fenske = 4.795564;
  r.gilliland = 7.6;
  r.lines = {0.9, 0.1, 2.0 / 3, 4.0 / 3, {0.5, 0.6333333333333333}};
  r.min_reflux_lines = design::OperatingLines{0.9, 0.1, 13.0 / 28, 43.0 / 28, {0.5, 0.7142857142857143}};
  r.flows = {0.5, 0.5, 1, 1.5, 2, 1.5, 3};
  r.stage_table = {{1, 0.782608695652174, 0.9, Section::rectifying, {}},
                  {2, 0.6483704974271013, 0.8217391304347826, Section::rectifying, {}},
                  {3, 0.522425503273573, 0.7322469982847343, Section::rectifying, {}},
                  {4, 0.4243875963092552, 0.6482836688490486, Section::stripping, {}},
                  {5, 0.3130196507648229, 0.532516795079007, Section::stripping, {}},
                  {6, 0.19960189484384172, 0.38402620101976387, Section::stripping, {}},
                  {7, 0.10824016024495899, 0.23280252645845564, Section::stripping, {}},
                  {8, 0.0475620074264441, 0.11098688032661197, Section::stripping, {}}};
  return r;
}

/// The typical column at R = 0.5, below its minimum reflux: no stages, no staircase.
inline design::DesignResult infinite_result() {
  design::DesignResult r = typical_result();
  r.inputs.reflux = 0.5;
  r.infinite = true;
  r.stages.reset();
  r.stages_fractional.reset();
  r.plates.reset();
  r.feed_stage.reset();
  r.gilliland.reset();
  r.reflux = 0.5;
  r.reflux_factor = 0.5769230769230769;
  r.lines = {0.9, 0.1, 1.0 / 3, 5.0 / 3, {0.5, 0.7666666666666667}};
  r.flows = {0.5, 0.5, 0.25, 0.75, 1.25, 0.75, 1.5};
  r.stage_table.clear();
  r.stop_reason = "the reflux 0.5 is not above the minimum reflux";
  return r;
}

}  // namespace mt::testing
