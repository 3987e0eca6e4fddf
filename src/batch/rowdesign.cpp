#include "batch/rowdesign.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "design/column.h"
#include "design/constantalpha.h"
#include "design/fileerror.h"
#include "design/inputcheck.h"

namespace mt::batch {
namespace {

using design::SpecError;

std::string_view field(const Fields& fields, std::optional<std::size_t> column) {
  if (!column || *column >= fields.size()) return {};
  return fields[*column];
}

std::optional<double> number(const Fields& fields, std::optional<std::size_t> column) {
  return readnumber(field(fields, column));
}

design::DesignSpec readspec(const Fields& fields, const Columns& c) {
  constexpr double missing = std::numeric_limits<double>::quiet_NaN();
  design::DesignSpec spec;
  spec.xf = number(fields, c.xf).value_or(missing);
  spec.xd = number(fields, c.xd).value_or(missing);
  spec.xb = number(fields, c.xb).value_or(missing);
  spec.q = number(fields, c.q).value_or(1);
  spec.reflux = number(fields, c.reflux);
  spec.refluxfactor = number(fields, c.refluxfactor);
  spec.murphree = number(fields, c.murphree).value_or(1);
  return spec;
}

design::Interpolation interpolation(std::string_view name) {
  if (name.empty() || name == "pchip") return design::Interpolation::pchip;
  if (name == "linear") return design::Interpolation::linear;
  throw SpecError("interpolation", "must be pchip or linear");
}

RowResult designed(const design::DesignResult& r) {
  RowResult row;
  row.status = r.infinite ? RowResult::Status::infinite : RowResult::Status::ok;
  row.stages = r.stages;
  row.stagesfractional = r.stagesfractional;
  row.feedstage = r.feedstage;
  row.refluxmin = r.refluxmin;
  row.stagesmin = r.stagesmin;
  row.stagesminfractional = r.stagesminfractional;
  row.message = r.stopreason;
  for (const std::string& w : r.warnings) row.message += (row.message.empty() ? "" : "; ") + w;
  return row;
}

RowResult design(const Fields& fields, const Columns& c, TableCache& tables) {
  if (fields.size() > c.names.size())
    throw SpecError("row", "has " + std::to_string(fields.size()) + " fields where the header names " +
                               std::to_string(c.names.size()) + " columns");
  const design::DesignSpec spec = readspec(fields, c);
  design::checkinputs(spec);  // the column's own values first, in the order of its inputs
  const std::optional<double> alpha = number(fields, c.alpha);
  const std::string_view file = field(fields, c.equilibrium);
  if (alpha && !file.empty()) throw SpecError("alpha", "give alpha or equilibrium, not both");
  // A row reports the counts only: no stage table.
  constexpr auto table = design::StageTable::skip;
  if (alpha) return designed(design::designcolumn(spec, design::ConstantAlpha(*alpha), table));
  if (file.empty()) throw SpecError("alpha", "give alpha (a number greater than 1) or equilibrium (a table's file)");
  const design::Interpolation how = interpolation(field(fields, c.interpolation));
  return designed(design::designcolumn(spec, tables.table(std::string(file), how), table));
}

RowResult failed(const std::string& message) {
  RowResult row;
  row.status = RowResult::Status::error;
  row.message = message;
  return row;
}

}  // namespace

const char* statusname(RowResult::Status status) {
  switch (status) {
    case RowResult::Status::ok: return "ok";
    case RowResult::Status::infinite: return "infinite";
    case RowResult::Status::error: return "error";
  }
  return "error";
}

std::optional<double> readnumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::numeric_limits<double>::quiet_NaN();
  return value;
}

RowResult designrow(const Fields& fields, const Columns& columns, TableCache& tables) {
  try {
    return design(fields, columns, tables);
  } catch (const SpecError& e) {
    return failed(e.what());
  } catch (const design::FileError& e) {
    return failed(std::string("equilibrium: ") + e.what());
  }
}

}  // namespace mt::batch
