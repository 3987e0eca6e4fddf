// Runs the built program as a user would, in a new session (no controlling terminal), with the
// given standard input, and collects its output, error stream, exit status and peak memory
// within a time limit.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mt::testing {

struct ProcessResult {
  std::string out, err;
  int status = -1;        ///< exit status, or 128 + signal; 126: the options could not be had
  bool timed_out = false;
  long peak_kilobytes = 0;  ///< the largest resident size the program reached
};

struct ProcessOptions {
  std::vector<std::string> env;  ///< NAME=VALUE settings added to the environment
  int timeout_seconds = 30;
  std::string stdout_path;        ///< a file for standard output instead of a pipe ("/dev/full")
  std::string stdin_path;         ///< a file for standard input instead of `input`
  bool close_stdin = false;       ///< start with standard input closed
  bool close_stdout = false;      ///< start with standard output closed
  bool broken_stdout = false;     ///< standard output a pipe whose reader has gone (`| true`)
  bool without_override = false;  ///< as root, without the power to write where permissions forbid
  /// The input made a piece at a time as the program takes it, until an empty piece, in place
  /// of `input`: inputs far larger than the test's own memory, and no file on disk.
  std::function<std::string()> input_pieces;
};

/// The whole contents of the file at `path`; empty when it cannot be read.
std::string slurp(const std::string& path);

/// What a shell command line prints, its error stream included, within a 30-second limit.
std::string command_output(const std::string& line);

/// `text` with every run of white space as one blank: rotated text comes out a word a line.
std::string words(const std::string& text);

ProcessResult run_program(const std::vector<std::string>& args, const std::string& input,
                         const ProcessOptions& options = {});

}  // namespace mt::testing
