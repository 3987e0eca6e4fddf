// The whole program as a user runs it headless: one design from piped input, with and without
// a PNG export. Wall time per run, start-up included, beside the floors it is measured against:
// a process that does nothing (aim: a headless run within twice that) and one that only saves
// 7 KB durably (aim: a run with a PNG within twice that).
//
// Notes on the PNG export (export/) measured here:
// - The encoder deflates unfiltered rows at zlib's fastest level: drawings of thin lines on a
//   plain ground are small so already, in a fraction of the default level's time.
// - pack_rows tells the compiler that the screen and the packed rows never overlap
//   (__restrict): it then vectorises the loop, which otherwise takes a fifth of the whole save's
//   time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char design[] = "0.5 0.9 0.1 1 2 2.5\n";

/// Runs `program` once with `args`, the design on standard input, the output discarded.
void run_once(benchmark::State& state, const std::vector<const char*>& args,
             const char* program = MT_PROGRAM) {
  int in[2];
  if (pipe(in) != 0) std::abort();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    close(in[0]);
    close(in[1]);
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    execv(program, argv.data());
    _exit(127);
  }
  close(in[0]);
  if (write(in[1], design, sizeof design - 1) < 0) state.SkipWithError("cannot write the design");
  close(in[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the run failed");
}

void EmptyProcess(benchmark::State& state) {
  for (auto _ : state) run_once(state, {}, MT_EMPTY);
}
BENCHMARK(EmptyProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

void DurableSave(benchmark::State& state) {
  const std::string file = "/tmp/mccabe-thiele-bench-" + std::to_string(getpid()) + ".bin";
  for (auto _ : state) run_once(state, {file.c_str()}, MT_DURABLE_SAVE);
  unlink(file.c_str());
}
BENCHMARK(DurableSave)->UseRealTime()->Unit(benchmark::kMillisecond);

void HeadlessRun(benchmark::State& state) {
  for (auto _ : state) run_once(state, {"--display", "none"});
}
BENCHMARK(HeadlessRun)->UseRealTime()->Unit(benchmark::kMillisecond);

void HeadlessRunWithPng(benchmark::State& state) {
  const std::string png = "/tmp/mccabe-thiele-bench-" + std::to_string(getpid()) + ".png";
  for (auto _ : state) run_once(state, {"--display", "none", "--png", png.c_str()});
  unlink(png.c_str());
}
BENCHMARK(HeadlessRunWithPng)->UseRealTime()->Unit(benchmark::kMillisecond);

const std::vector<const char*> typical_design{"design", "--xf", "0.5", "--xd", "0.9", "--xb", "0.1",
                                             "--reflux", "2", "--alpha", "2.5"};

/// `design` with its text report: start-up, the model and the report, no graphics library.
void DesignCommand(benchmark::State& state) {
  for (auto _ : state) run_once(state, typical_design);
}
BENCHMARK(DesignCommand)->UseRealTime()->Unit(benchmark::kMillisecond);

/// `design` with a plot: the plot module loaded, the diagram drawn and saved.
void DesignCommandWithPlot(benchmark::State& state) {
  const std::string file = "/tmp/mccabe-thiele-bench-" + std::to_string(getpid()) + "." +
                           (state.range(0) == 0 ? "png" : state.range(0) == 1 ? "svg" : "pdf");
  std::vector<const char*> args = typical_design;
  args.push_back("--plot");
  args.push_back(file.c_str());
  for (auto _ : state) run_once(state, args);
  unlink(file.c_str());
}
BENCHMARK(DesignCommandWithPlot)->Arg(0)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
