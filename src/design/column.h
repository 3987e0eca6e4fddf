// The design of a binary distillation column by the McCabe–Thiele method in double precision:
// inputs and an equilibrium curve in, the whole DesignResult out. Computes, never formats a
// report; the pieces (lines, pinch, staircase, total reflux, Gilliland) live in their own files.
#pragma once

#include <vector>

#include "design/equilibrium.h"
#include "design/minimumreflux.h"
#include "design/records.h"
#include "design/totalreflux.h"

namespace mt::design {

/// Whether a design keeps its stage table. Thousands of designs that report only their counts
/// (a batch, a sweep) skip it: recording the stages is a fifth of a design's time.
enum class StageTable { keep, skip };

/// What a column's design knows before its reflux is chosen: the checked inputs, the
/// azeotropes, the minimum reflux with its pinch and the minimum stages. The same at every
/// reflux, so that a sweep finds it once.
struct ColumnBasis {
  DesignSpec inputs;
  std::vector<Azeotrope> azeotropes;
  MinimumReflux minimum;
  MinimumStages least;
};

/// Checks the inputs but the reflux (SpecError on the input's name), then finds the
/// azeotropes, the minimum reflux and the minimum stages.
ColumnBasis columnbasis(const DesignSpec& inputs, const Equilibrium& curve);

/// The design of `basis`'s column with the reflux or reflux factor of `inputs` (the basis's
/// inputs with one of them set, checked by checkinputs): the flows (SpecError on the reflux
/// where the stripping section would have no vapour) and, above the minimum reflux, the
/// staircase and Gilliland's estimate. At or below the minimum the result is infinite.
DesignResult designat(const ColumnBasis& basis, const DesignSpec& inputs, const Equilibrium& curve,
                      StageTable table = StageTable::keep);

/// Checks the inputs (SpecError on the input's name), then designs the column at its reflux:
/// designat on its columnbasis.
DesignResult designcolumn(const DesignSpec& inputs, const Equilibrium& curve,
                          StageTable table = StageTable::keep);

}  // namespace mt::design
