// The built program against input and surroundings no user means to give it: it ends with the
// documented outcome, in bounded memory, and never reports a failure as success.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include <unistd.h>

#include "process.h"
#include "transcript.h"

namespace mt {
namespace {

using namespace mt::testing;

const std::string design = "0.5 0.9 0.1 1 2 2.5\n";
const std::string ended = "Input ended before all the design data were given\n";
// Far above what a run needs (a few megabytes, more under the sanitizers), far below the size
// of the inputs: memory does not grow with them.
constexpr long memory_bound = 96 * 1024;

/// A file holding `head`, then `count` copies of `byte`, then `tail`, written in pieces so that
/// the test itself stays small (a forked child's peak memory counts its parent's pages).
std::string huge_input(const std::string& name, const std::string& head, char byte, std::size_t count,
                      const std::string& tail) {
  // The process's own name: suites of other builds may run beside this one.
  const std::string path = ::testing::TempDir() + "mt-" + std::to_string(getpid()) + "-" + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(head.data(), 1, head.size(), f);
  const std::string piece(1 << 20, byte);
  for (std::size_t left = count; left > 0;) {
    const std::size_t n = std::min(left, piece.size());
    std::fwrite(piece.data(), 1, n, f);
    left -= n;
  }
  std::fwrite(tail.data(), 1, tail.size(), f);
  std::fclose(f);
  return path;
}

TEST(HostileInput, HugeInputEndsWithTheDocumentedOutcomeInBoundedMemory) {
  struct Case {
    const char* what;
    std::string path;
    std::string out;
    std::string err;
    int status;
  };
  const Case cases[] = {
      {"a number of 100 million digits", huge_input("digits", "0.5", '0', 100'000'000, " 0.9 0.1 1 2 2.5\n"),
       title + all_prompts + result_page("7"), "", 0},
      {"a 100 MB line with no line break", huge_input("line", "", 'x', 100'000'000, ""),
       title + ask_xf + not_a_number + ask_xf + "\n", ended, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProcessResult r = run_program({"--display", "none"}, "", {.timeout_seconds = 240, .stdin_path = c.path});
    std::remove(c.path.c_str());
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, c.status);
    EXPECT_LT(r.peak_kilobytes, memory_bound);
  }
}

TEST(HostileInput, NulBytesAreNotANumber) {
  const ProcessResult r = run_program({"--display", "none"}, std::string("\0\0\n", 3) + design);
  EXPECT_EQ(r.out, title + ask_xf + not_a_number + all_prompts + result_page("7"));
  EXPECT_EQ(r.status, 0);
}

TEST(HostileInput, BinaryBytesNeverCrash) {
  std::mt19937 random(20261222);
  for (int run = 0; run < 20; ++run) {
    std::string bytes(4096, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    const ProcessResult r = run_program({"--display", "none"}, bytes);
    EXPECT_FALSE(r.timed_out) << run;
    // A design may come out of the noise; otherwise the input ends first.
    EXPECT_TRUE((r.status == 0 && r.err.empty()) || (r.status == 1 && r.err == ended) ||
                (r.status == 3 && r.err.rfind("Floating point error: ", 0) == 0))
        << run << ": status " << r.status << ", " << r.err;
  }
}

TEST(HostileInput, ClosedStandardInputEndsTheInput) {
  const ProcessResult r = run_program({"--display", "none"}, design, {.close_stdin = true});
  EXPECT_EQ(r.out, title + ask_xf + "\n");
  EXPECT_EQ(r.err, ended);
  EXPECT_EQ(r.status, 1);
}

TEST(HostileEnvironment, ClosedStandardOutputIsNeverSuccess) {
  const ProcessResult r = run_program({"--display", "none"}, design, {.close_stdout = true});
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("cannot write the output"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace mt
