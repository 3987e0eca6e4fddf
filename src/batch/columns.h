// The columns of a batch as its header names them: where each input of a design stands, and all
// the names in their order (the ones the batch only carries to the output included). Column
// numbers count from 0. Not the values of any row.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "batch/csvrows.h"

namespace mt::batch {

struct Columns {
  std::vector<std::string> names;
  std::optional<std::size_t> xf, xd, xb, q, reflux, refluxfactor, alpha, equilibrium, interpolation,
      murphree;
};

/// The columns the batch adds to each row, in order.
extern const std::vector<std::string> resultcolumns;

/// Reads a header row. Throws design::SpecError on the column at fault: xf, xd or xb missing,
/// neither reflux nor reflux_factor, neither alpha nor equilibrium, a name given twice or one of
/// the result columns. A UTF-8 byte order mark before the first name is dropped.
Columns readheader(const Fields& header);

}  // namespace mt::batch
