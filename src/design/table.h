// An equilibrium curve interpolated in a table of measured (x, y) points, mole fractions of the
// more volatile component, with (0, 0) and (1, 1) added when missing. No temperatures: a table
// holds only compositions. Also the reading of such a table from a text file.
#pragma once

// <math.h> before pchip: Boost 1.74's pchip calls isnan unqualified, which only the global
// declaration that <math.h> makes can satisfy.
#include <math.h>  // NOLINT(modernize-deprecated-headers)

#include <boost/math/interpolators/pchip.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/equilibrium.h"
#include "design/errors.h"
#include "design/records.h"

namespace mt::design {

/// pchip: the Fritsch–Carlson monotone cubic with the non-centred three-point end slopes (the
/// form of SciPy's PchipInterpolator, so others can reproduce the figures); linear: straight
/// lines between the points.
enum class Interpolation { pchip, linear };

/// The interpolation's name as the user gives it: "pchip" or "linear".
const char* interpolation_name(Interpolation how);
/// The interpolation named `name`; none for a word that names none.
std::optional<Interpolation> interpolation_named(std::string_view name);

class TableEquilibrium final : public Equilibrium {
 public:
  /// Throws SpecError on "equilibrium" for points that are not a curve (see `table_point_fault`)
  /// and for too few of them; `name` (a file name) prefixes those messages and the description.
  TableEquilibrium(std::vector<Point> points, Interpolation how, std::string name = "");

  double y(double x) const override;
  /// By root finding on the segment that brackets `y` (pchip), or in closed form (linear).
  double x(double y) const override;
  /// The table's x values, (0, 0) and (1, 1) included.
  std::vector<double> knots() const override { return xs_; }
  std::string describe() const override;

 private:
  std::vector<double> xs_;
  std::vector<double> ys_;
  Interpolation how_;
  std::string name_;
  std::optional<boost::math::interpolators::pchip<std::vector<double>>> pchip_;
};

/// Why `point` cannot follow `previous` in a table (nullptr for the first point), or empty when
/// it can: both coordinates in [0, 1], x strictly increasing, y not decreasing, y = x at the
/// ends. Shared by the table and the file reader, which each say where the point was.
std::optional<std::string> table_point_fault(const Point* previous, const Point& point);

/// Which two columns of a table file hold x and y: each by its number from 1 ("2") or by the
/// name a header line gives it ("x", matched without regard to case). Both empty: the file's
/// own layout, two columns x, y, or more under a header that names columns x and y.
struct TableColumns {
  std::string x;
  std::string y;
};

/// "X,Y" as the command line gives the columns. Throws SpecError on "columns" for anything but
/// two different columns.
TableColumns parse_table_columns(std::string_view text);

/// Reads a table from `path`: x and y a line, separated by a comma or blanks, or picked from
/// more columns by `columns` or by a header naming x and y; a header line (no number in any of
/// its fields) before the first row is allowed; blank lines and lines starting with # are
/// skipped; lines end at LF, CR LF or CR, and a UTF-8 byte order mark is dropped. At most 8 MiB
/// and lines of at most 64 KiB: a FIFO is read to its end (waiting for a writer, as any reader
/// does), a device such as /dev/zero stops at the limit. Throws FileError when the file cannot
/// be read or is too long, SpecError on "columns" where the columns asked for are not in the
/// file, and SpecError on "equilibrium" with "FILE:LINE: reason" for a row that is malformed
/// or breaks `table_point_fault`.
TableEquilibrium read_table(const std::string& path, Interpolation how, const TableColumns& columns = {});

/// Reads a table from `text` itself, as read_table does from a file; `name` stands for the file
/// in the messages and the description.
TableEquilibrium read_table_text(std::string_view text, const std::string& name, Interpolation how,
                                 const TableColumns& columns = {});

}  // namespace mt::design
