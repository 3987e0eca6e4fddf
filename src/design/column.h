// The design of a binary distillation column by the McCabe–Thiele method in double precision:
// inputs and an equilibrium curve in, the whole DesignResult out. Computes, never formats a
// report; the pieces (lines, pinch, staircase, total reflux, Gilliland) live in their own files.
#pragma once

#include "design/equilibrium.h"
#include "design/records.h"

namespace mt::design {

/// Checks the inputs (SpecError on the input's name), then the azeotropes, the minimum reflux
/// and its pinch, the flows (SpecError on the reflux where the stripping section would have no
/// vapour), the minimum stages and, above the minimum reflux, the staircase and Gilliland's
/// estimate. At or below the minimum reflux the result is infinite without stepping.
DesignResult designcolumn(const DesignSpec& inputs, const Equilibrium& curve);

}  // namespace mt::design
