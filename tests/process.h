// Runs the built program as a user would, in a new session (no controlling terminal), with the
// given standard input, and collects its output, error stream and exit status within a time limit.
#pragma once

#include <string>
#include <vector>

namespace mt::testing {

struct ProcessResult {
  std::string out, err;
  int status = -1;        ///< exit status, or 128 + signal
  bool timedout = false;
};

/// `stdoutpath`, when given, receives standard output instead of a pipe (e.g. "/dev/full").
ProcessResult runprogram(const std::vector<std::string>& args, const std::string& input,
                         const std::vector<std::string>& env = {}, int timeoutseconds = 30,
                         const std::string& stdoutpath = "");

}  // namespace mt::testing
