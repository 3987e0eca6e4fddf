// The errors of what a user gives the subcommands, each carrying its place (the option, batch
// column or file) apart from its reason; what() composes "place: reason" for whoever prints it
// whole, and nothing reads a message back. Not failures of our own (broken invariants).
//
// The rule: what the user must fix is an exception, turned into a message and an exit status at
// one catch site, commands::run_subcommand: a SpecError is status 2 and names its option
// ("--alpha: must be ..."), a malformed table row being one with "FILE:LINE: reason"; a
// FileError is status 1 with its path. A batch catches both per row (row_design.cpp) and reports
// the row. Where a failure only means that the next way may be tried (a presenter that cannot
// open, src/present), the function returns false with its reason (`bool open(reason)`) instead.
// The few errors that are not about a design (a batch's HeaderError, status 2, and InputError,
// OutputError and report::PlotError, status 1) are declared beside what throws them and mapped
// at the same site.
#pragma once

#include <stdexcept>
#include <string>

namespace mt::design {

/// A bad specification: the option (or batch column) at fault, in the model's own spelling
/// ("reflux_factor"), and what its valid range is. Status 2.
class SpecError : public std::invalid_argument {
 public:
  SpecError(std::string option, std::string reason)
      : std::invalid_argument(option + ": " + reason), option_(std::move(option)), reason_(std::move(reason)) {}
  const std::string& option() const { return option_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string option_;
  std::string reason_;
};

/// A file that cannot be read at all: missing, a folder, unreadable. Status 1. Not a file whose
/// contents are wrong: that is a SpecError, which names the line.
class FileError : public std::runtime_error {
 public:
  FileError(std::string path, std::string reason)
      : std::runtime_error(path + ": " + reason), path_(std::move(path)), reason_(std::move(reason)) {}
  const std::string& path() const { return path_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string path_;
  std::string reason_;
};

}  // namespace mt::design
