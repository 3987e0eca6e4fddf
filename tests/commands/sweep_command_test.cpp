// `mccabe-thiele sweep` and `design --stages N` as a user runs them: the sweep's rows in each
// format and its plot in the three formats, and the reflux for a number of stages, with their
// mistakes and exit statuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "process.h"
#include "scratch.h"

namespace mt {
namespace {

using namespace mt::testing;
using json = nlohmann::json;

const std::vector<std::string> column{"--xf", "0.5", "--xd", "0.9", "--xb", "0.1", "--q", "1", "--alpha", "2.5"};

std::vector<std::string> command(const char* name, const std::vector<std::string>& more) {
  std::vector<std::string> args{name};
  args.insert(args.end(), column.begin(), column.end());
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(SweepCommand, StagesAgainstTheRefluxFactorInEachFormat) {
  const ProcessResult r = run_program(command("sweep", {"--reflux-factor", "1.05:4:60", "--format", "json"}), "");
  ASSERT_EQ(r.status, 0) << r.err;
  const json sweep = json::parse(r.out);
  EXPECT_NEAR(sweep["reflux_min"].get<double>(), 13.0 / 15.0, 1e-12);
  EXPECT_EQ(sweep["stages_min"], 5);
  const json& points = sweep["points"];
  ASSERT_EQ(points.size(), 60U);
  EXPECT_EQ(points.front()["reflux_factor"], 1.05);
  EXPECT_EQ(points.back()["reflux_factor"], 4);
  EXPECT_EQ(points.front()["stages"], 16);
  EXPECT_EQ(points.back()["stages"], 7);
  for (const json& p : points)
    for (const char* key : {"reflux", "stages_fractional", "feed_stage", "gilliland", "infinite"})
      EXPECT_TRUE(p.contains(key)) << key;

  const ProcessResult csv = run_program(command("sweep", {"--reflux", "0.5:4:5", "--log", "--format", "csv"}), "");
  EXPECT_EQ(csv.status, 0);
  EXPECT_TRUE(csv.out.starts_with("reflux,reflux_factor,stages,stages_fractional,feed_stage,gilliland,infinite\n"
                                  "0.5,0.576923076923077,,,,,true\n"))
      << csv.out;
  EXPECT_TRUE(csv.out.ends_with("\n4,4.615384615384616,6,5.875152673332032,3,6.0506860277244625,false\n")) << csv.out;

  const ProcessResult text = run_program(command("sweep", {"--reflux-factor", "1.05:4:3"}), "");
  EXPECT_EQ(text.status, 0);
  for (const char* line : {"Minimum reflux Rmin 0.8667: feed pinch", "Minimum stages Nmin 5 (4.848 fractional",
                           "    0.9100    1.050      16      15.637      8      15.75\n"})
    EXPECT_NE(text.out.find(line), std::string::npos) << line << "\n" << text.out;
}

TEST(SweepCommand, EachPointOfAShapedColumnIsItsDesign) {
  const std::vector<std::string> shapes[] = {
      {"--feed", "x=0.6,q=1,flow=50", "--feed", "x=0.35,q=0.5,flow=50", "--side-draw", "liquid,x=0.8,flow=5"},
      {"--xf", "0.5", "--condenser", "partial", "--feed-stage", "6"},
      {"--xf", "0.4", "--q", "0.8", "--open-steam"}};
  for (const std::vector<std::string>& shape : shapes) {
    SCOPED_TRACE(shape[1]);
    std::vector<std::string> args{"sweep", "--xd", "0.95", "--xb", "0.05", "--alpha", "2.5", "--reflux", "2:4:2", "--format", "json"};
    args.insert(args.end(), shape.begin(), shape.end());
    const ProcessResult r = run_program(args, "");
    ASSERT_EQ(r.status, 0) << r.err;
    const json points = json::parse(r.out)["points"];
    ASSERT_EQ(points.size(), 2U);
    for (const json& point : points) {
      std::vector<std::string> design{"design", "--xd", "0.95", "--xb", "0.05", "--alpha", "2.5", "--format", "json",
                                      "--reflux", point["reflux"].dump()};
      design.insert(design.end(), shape.begin(), shape.end());
      const ProcessResult d = run_program(design, "");
      ASSERT_EQ(d.status, 0) << d.err;
      const json j = json::parse(d.out);
      EXPECT_EQ(point["stages"], j["stages"]);
      EXPECT_EQ(point["stages_fractional"], j["stages_fractional"]);
      EXPECT_EQ(point["feed_stage"], j["feed_stage"]);
    }
  }
}

TEST(SweepCommand, ThePlotInItsThreeFormats) {
  const Scratch scratch;
  for (const char* name : {"s.png", "s.svg", "s.pdf"}) {
    SCOPED_TRACE(name);
    const ProcessResult r = run_program(command("sweep", {"--reflux-factor", "1.05:4:60", "--plot", scratch.path(name)}), "");
    EXPECT_EQ(r.status, 0) << r.err;
  }
  const std::string png = slurp(scratch.path("s.png"));
  ASSERT_GT(png.size(), 24U);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x06\x40\0\0\x04\xb0", 8));  // 1600 × 1200
  EXPECT_NE(slurp(scratch.path("s.svg")).find("<title>Stages against reflux</title>"), std::string::npos);
  const std::string text = words(command_output("pdftotext -raw '" + scratch.path("s.pdf") + "' -"));
  for (const char* label : {"Stages against reflux", "Equilibrium stages", "Fractional stages", "Gilliland (Molokanov)",
                            "Minimum stages, Nmin = 4.80 (Fenske)", "Minimum reflux, Rmin = 0.867", "Reflux factor, R/Rmin"})
    EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
}

TEST(SweepCommand, MistakesAreNamedWithTheirOption) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--reflux-factor", "1.05:4"}, "--reflux-factor: '1.05:4' is not FROM:TO:COUNT"},
      {{"--reflux-factor", "4:1.05:10"}, "--reflux-factor: the range FROM:TO:COUNT needs finite numbers 0 < FROM < TO"},
      {{"--reflux", "1:2:1"}, "--reflux: the range FROM:TO:COUNT needs a COUNT from 2 to 1000000"},
      {{"--reflux", "1:2:5", "--reflux-factor", "1:2:5"}, "--reflux, --reflux-factor: give only one of"},
      {{}, "--reflux, --reflux-factor: give one of"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const ProcessResult r = run_program(command("sweep", c.args), "");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(DesignStages, TheLeastRefluxForTheStagesAndNoLess) {
  for (const int stages : {6, 8, 12, 30}) {
    SCOPED_TRACE(stages);
    const ProcessResult r = run_program(command("design", {"--stages", std::to_string(stages), "--format", "json"}), "");
    ASSERT_EQ(r.status, 0) << r.err;
    const json design = json::parse(r.out);
    EXPECT_LE(design["stages"].get<int>(), stages);
    const double reflux = design["reflux"].get<double>();
    EXPECT_EQ(design["inputs"]["reflux"], reflux);
    char less[32];
    std::snprintf(less, sizeof less, "%.17g", reflux * (1 - 1e-8));
    const ProcessResult below = run_program(command("design", {"--reflux", less, "--format", "json"}), "");
    ASSERT_EQ(below.status, 0) << below.err;
    EXPECT_GT(json::parse(below.out)["stages"].get<int>(), stages);
  }
}

TEST(DesignStages, FewerThanTheMinimumStagesIsAUsageError) {
  struct Case {
    const char* stages;
    const char* message;
  };
  const Case cases[] = {
      {"4", "mccabe-thiele design: --stages: must be at least the minimum stages, 5 (at total reflux)\n"},
      {"0", "mccabe-thiele design: --stages: must be a whole number of stages, at least 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stages);
    const ProcessResult r = run_program(command("design", {"--stages", c.stages}), "");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.message);
  }
}

}  // namespace
}  // namespace mt
