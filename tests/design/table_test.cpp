#include "design/table.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "design/azeotropes.h"
#include "design/errors.h"
#include "scratch.h"

namespace mt::design {
namespace {

const std::string ethanol_water = MT_SOURCE_DIR "/data/ethanol-water-101kPa.csv";

/// y = x² at x = 0, 1/4, 1/2, 3/4, 1: exact in binary, so every figure below is worked by hand.
TableEquilibrium squares(Interpolation how) {
  return {{{0.25, 0.0625}, {0.5, 0.25}, {0.75, 0.5625}}, how};
}

TEST(Table, PchipIsSciPysForm) {
  const TableEquilibrium curve = squares(Interpolation::pchip);
  // At the knots, the data; (0, 0) and (1, 1) were added.
  EXPECT_EQ(curve.knots(), (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
  for (const double x : {0.0, 0.25, 0.5, 0.75, 1.0}) EXPECT_DOUBLE_EQ(curve.y(x), x * x) << x;
  // At 1/8, the Hermite cubic between (0, 0) with the end slope 0 and (1/4, 1/16) with the
  // harmonic mean 2/(1/(1/4) + 1/(3/4)) = 3/8 of its neighbouring secants:
  // 1/2 · 1/16 − 1/4 · 1/8 · 3/8 = 5/256.
  EXPECT_DOUBLE_EQ(curve.y(0.125), 5.0 / 256);
  // The three-point end slope at x = 1 is ((2h + h)·7/4 − h·5/4)/(2h) = 2, exact for a parabola;
  // a one-sided end (the secant, 7/4) would give another curve.
  const double h = 1e-6;
  EXPECT_NEAR((curve.y(1) - curve.y(1 - h)) / h, 2, 1e-5);
}

TEST(Table, LinearJoinsThePoints) {
  const TableEquilibrium curve = squares(Interpolation::linear);
  EXPECT_DOUBLE_EQ(curve.y(0.125), 0.03125);
  EXPECT_DOUBLE_EQ(curve.y(0.625), 0.40625);
  EXPECT_DOUBLE_EQ(curve.x(0.40625), 0.625);
}

TEST(Table, InverseIsTheSmallestLiquid) {
  // A flat stretch: y = 0.5 for every x in [0.4, 0.6].
  const std::vector<Point> points{{0.2, 0.3}, {0.4, 0.5}, {0.6, 0.5}, {0.8, 0.8}};
  for (const Interpolation how : {Interpolation::pchip, Interpolation::linear}) {
    SCOPED_TRACE(how == Interpolation::pchip ? "pchip" : "linear");
    const TableEquilibrium curve(points, how);
    EXPECT_EQ(curve.x(0.5), 0.4);
    EXPECT_EQ(curve.x(0), 0);
    EXPECT_EQ(curve.x(1), 1);
    for (int i = 1; i < 100; ++i) {
      const double x = i / 100.0;
      if (x > 0.4 && x <= 0.6) continue;
      EXPECT_NEAR(curve.x(curve.y(x)), x, 1e-12) << x;
    }
    double last = 0;
    for (int i = 0; i <= 1000; ++i) {
      const double y = curve.y(i / 1000.0);
      // The cubic on the flat stretch sums to 0.5 to within an ulp.
      EXPECT_GE(y, last - 1e-16) << "monotone at " << i / 1000.0;
      last = y;
    }
  }
}

TEST(Table, CurveStaysWithinTheMoleFractions) {
  // A steep rise to y = 1, then flat to (1, 1): the cubic on the flat piece rounds to 1 + 2e-16
  // at x = 17/32 unless held (found by fuzz/fuzz_table.cpp).
  const TableEquilibrium curve({{0.068, 0.1}, {0.06892, 1}}, Interpolation::pchip);
  for (int i = 0; i <= 64; ++i) {
    const double y = curve.y(i / 64.0);
    EXPECT_TRUE(y >= 0 && y <= 1) << i << "/64: " << y;
  }
}

TEST(Table, PointsThatAreNoCurve) {
  struct Case {
    const char* name;
    std::vector<Point> points;
    Interpolation how;
    const char* reason;
  };
  const Case cases[] = {
      {"x back",
       {{0.2, 0.3}, {0.1, 0.4}},
       Interpolation::linear,
       "point 2 (0.1, 0.4): x must increase"},
      {"x twice", {{0.2, 0.3}, {0.2, 0.4}}, Interpolation::linear, "x must increase strictly"},
      {"y falls", {{0.2, 0.4}, {0.3, 0.35}}, Interpolation::linear, "y must not decrease"},
      {"y above 1", {{0.2, 1.2}}, Interpolation::linear, "y must lie in [0, 1]"},
      {"x below 0", {{-0.1, 0}}, Interpolation::linear, "x must lie in [0, 1]"},
      {"NaN", {{NAN, 0.5}}, Interpolation::linear, "x must lie in [0, 1]"},
      {"end at 0", {{0, 0.1}, {0.5, 0.6}}, Interpolation::linear, "y must be 0 at x = 0"},
      {"end at 1", {{0.5, 0.6}, {1, 0.9}}, Interpolation::linear, "y must be 1 at x = 1"},
      {"nothing inside", {}, Interpolation::linear, "at least one point strictly between"},
      {"one inside, pchip", {{0.5, 0.7}}, Interpolation::pchip, "at least two points strictly"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      TableEquilibrium(c.points, c.how, "t.csv");
      ADD_FAILURE() << "accepted";
    } catch (const SpecError& e) {
      EXPECT_EQ(e.option(), "equilibrium");
      EXPECT_NE(std::string(e.what()).find(std::string("t.csv: ")), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

/// `text` written as the file `name` in the scratch folder; its path.
std::string write(const testing::Scratch& scratch, const std::string& name, const std::string& text) {
  const std::string path = scratch.path(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

TEST(TableFile, FormsOfTheSameTable) {
  const testing::Scratch scratch;
  const char* forms[] = {
      "0.2,0.4\n0.5,0.7\n",
      "x,y\n0.2, 0.4\n 0.5 ,0.7",
      "# measured\n\nx y\n0.2 0.4\n\n# more\n0.5\t\t0.7\n",
      "liquid;vapour\r\n0.2 , 0.4\r\n0.5,0.7\r\n",
      "0,0\n0.2,0.4\n0.5,0.7\n1,1\n",
      "\xEF\xBB\xBF" "0.2,0.4\n0.5,0.7\n",        // a byte order mark before the first row
      "\xEF\xBB\xBFx,y\n0.2,0.4\n0.5,0.7\n",   // or before the header
      "0.2,0.4\r0.5,0.7\r",                   // lines ended by CR alone
      "T x y\n90 0.2 0.4\n85 0.5 0.7\n",       // as books print it, picked by the header
      "y,T,X\n0.4,90,0.2\n0.7,85,0.5\n",
  };
  for (const char* text : forms) {
    SCOPED_TRACE(text);
    const TableEquilibrium curve = read_table(write(scratch, "t.csv", text), Interpolation::linear);
    EXPECT_EQ(curve.knots(), (std::vector<double>{0, 0.2, 0.5, 1}));
    EXPECT_DOUBLE_EQ(curve.y(0.35), 0.55);
    EXPECT_EQ(curve.describe(), "table t.csv (linear)");
  }
}

TEST(TableFile, RowFaultsNameFileAndLine) {
  const testing::Scratch scratch;
  struct Case {
    std::string text;
    const char* where;
    const char* reason;
  };
  const Case cases[] = {
      {"x,y\nx,y\n", ":2: ", "expected two numbers"},
      {"0.1,0.2\n# note\n0.3;0.4\n", ":3: ", "expected two numbers"},
      {"x,y\n0.1,0.2\nfoo\n", ":3: ", "expected two numbers"},
      {"0.1,0.2\n0.3,0.4,0.5\n", ":2: ", "expected two numbers"},
      {"0.1 0.2 0.3\n0.2 0.3\n0.4\n", ":1: ", "pick two of these 3 columns with --columns"},
      {"x y\n0.2 0.3\n0.4\n", ":3: ", "expected two numbers"},
      // A first line with a number where one must be is a row, never a header to skip.
      {"0,1 0.3\n0.5,0.7\n", ":1: ", "a decimal point, not a comma"},
      {"0.1,0.3 kPa\n0.5,0.7\n", ":1: ", "expected two numbers"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF" "0.1,0.3\n", ":1: ", "expected two numbers"},
      {"0.1,0.2\r0.3;0.4\r", ":2: ", "expected two numbers"},
      {"T x y\n90 0.2 0.4\n85 0.5\n", ":3: ", "expected 3 columns as the header names"},
      {std::string(70000, '0'), ":1: ", "longer than 64 KiB"},
      {"0.1,0.2\n0.3,inf\n", ":2: ", "expected two numbers"},
      {"0.3,0.5\n\n0.2,0.6\n", ":3: ", "x must increase strictly"},
      {"0.3,0.5\n0.4,0.45\n", ":2: ", "y must not decrease"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const std::string path = write(scratch, "bad.csv", c.text);
    try {
      read_table(path, Interpolation::pchip);
      ADD_FAILURE() << "accepted";
    } catch (const SpecError& e) {
      EXPECT_EQ(e.option(), "equilibrium");
      const std::string what = e.what();
      EXPECT_NE(what.find(path + c.where), std::string::npos) << what;
      EXPECT_NE(what.find(c.reason), std::string::npos) << what;
    }
  }
}

TEST(TableFile, UnreadableFilesNameThePath) {
  const testing::Scratch scratch;
  for (const std::string& path : {scratch.path("missing.csv"), scratch.folder.string()}) {
    SCOPED_TRACE(path);
    try {
      read_table(path, Interpolation::pchip);
      ADD_FAILURE() << "read";
    } catch (const FileError& e) {
      EXPECT_EQ(e.path(), path);
      EXPECT_EQ(std::string(e.what()).rfind(path + ": ", 0), 0u) << e.what();
    }
  }
}

TEST(TableFile, ColumnsPickedByNumberOrName) {
  const testing::Scratch scratch;
  struct Case {
    const char* text;
    const char* columns;
  };
  const Case cases[] = {
      {"90 0.2 0.4\n85 0.5 0.7\n", "2,3"},
      {"t x y\n90 0.2 0.4\n85 0.5 0.7\n", "2,3"},
      {"0.4 0.2\n0.7 0.5\n", "2,1"},
      {"T,x1,y1\n90,0.2,0.4\n85,0.5,0.7\n", "x1,y1"},
      {"T, X1 , Y1\n90,0.2,0.4\n85,0.5,0.7\n", " x1 , y1 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.columns) + " of " + c.text);
    const TableEquilibrium curve =
        read_table(write(scratch, "t.csv", c.text), Interpolation::linear, parse_table_columns(c.columns));
    EXPECT_EQ(curve.knots(), (std::vector<double>{0, 0.2, 0.5, 1}));
    EXPECT_DOUBLE_EQ(curve.y(0.35), 0.55);
  }
}

TEST(TableFile, ColumnsThatAreNotThere) {
  const testing::Scratch scratch;
  struct Case {
    const char* text;
    const char* columns;
    const char* option;
    const char* reason;  // after the file's name
  };
  const Case cases[] = {
      {"T,x,y\n90,0.2,0.4\n", "x1,y1", "columns", ":1: the header names no column 'x1'; it names T, x, y"},
      {"T,x1,y\n90,0.2,0.4\n", "x1,y1", "columns", ":1: the header names no column 'y1'"},
      {"90,0.2,0.4\n", "x,y", "columns", ":1: --columns x,y names columns, and this first line is a row"},
      {"# none\n", "x,y", "columns", ": names no columns by a header"},
      {"90 0.2\n", "2,3", "equilibrium", ":1: expected numbers x in column 2 and y in column 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.columns) + " of " + c.text);
    const std::string path = write(scratch, "t.csv", c.text);
    try {
      read_table(path, Interpolation::linear, parse_table_columns(c.columns));
      ADD_FAILURE() << "read";
    } catch (const SpecError& e) {
      EXPECT_EQ(e.option(), c.option);
      EXPECT_NE(std::string(e.what()).find(path + c.reason), std::string::npos) << e.what();
    }
  }
  for (const char* columns : {"2", "", "0,1", "x,X", "1,2,3", ",y"}) {
    SCOPED_TRACE(columns);
    EXPECT_THROW(parse_table_columns(columns), SpecError);
  }
}

// A file far longer than any table ends with its path, also a device that never ends; a FIFO
// is read to its end like a file.
TEST(TableFile, LengthIsBounded) {
  const testing::Scratch scratch;
  const std::string comments = write(scratch, "long.csv", std::string(9 << 20, '#'));
  for (const std::string& path : {comments, std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    try {
      read_table(path, Interpolation::pchip);
      ADD_FAILURE() << "read";
    } catch (const FileError& e) {
      EXPECT_EQ(e.path(), path);
      EXPECT_NE(std::string(e.what()).find("longer than 8 MiB"), std::string::npos) << e.what();
    }
  }
  const std::string fifo = scratch.path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::thread writer([&] { std::ofstream(fifo) << "0.2,0.4\n0.5,0.7\n"; });
  EXPECT_DOUBLE_EQ(read_table(fifo, Interpolation::linear).y(0.35), 0.55);
  writer.join();
}

TEST(Azeotropes, EthanolWaterAtItsTabulatedPoint) {
  for (const Interpolation how : {Interpolation::pchip, Interpolation::linear}) {
    SCOPED_TRACE(how == Interpolation::pchip ? "pchip" : "linear");
    const std::vector<Azeotrope> found = find_azeotropes(read_table(ethanol_water, how));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].x, 0.8943, 1e-6);
    EXPECT_FALSE(found[0].temperature);
  }
}

/// y = x + x(1 − x)(0.6 − x)/2: increasing, above the diagonal below 0.6 and under it above,
/// with a bubble point that falls linearly from 100 °C.
class Crossing final : public Equilibrium {
 public:
  double y(double x) const override { return x + x * (1 - x) * (0.6 - x) / 2; }
  double x(double y) const override { return y; }  // not used here
  std::vector<double> knots() const override { return {}; }
  std::optional<double> temperature(double x) const override { return 100 - 20 * x; }
  std::string describe() const override { return "crossing at 0.6"; }
};

TEST(Azeotropes, LocatedWithTheirBoilingPoint) {
  const std::vector<Azeotrope> found = find_azeotropes(Crossing());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NEAR(found[0].x, 0.6, 1e-9);
  ASSERT_TRUE(found[0].temperature);
  EXPECT_NEAR(*found[0].temperature, 88, 1e-7);
  // A column across it: the bottoms are on the other side.
  DesignSpec across;
  across.xb = 0.3;
  across.xf = 0.7;
  across.xd = 0.9;
  try {
    check_azeotropes(across, found);
    ADD_FAILURE() << "accepted";
  } catch (const SpecError& e) {
    EXPECT_EQ(e.option(), "xb");
    EXPECT_NE(std::string(e.what()).find("azeotrope x = 0.6"), std::string::npos) << e.what();
  }
  across.xb = 0.65;
  EXPECT_NO_THROW(check_azeotropes(across, found));
}

}  // namespace
}  // namespace mt::design
