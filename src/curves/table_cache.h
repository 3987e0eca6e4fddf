// The equilibrium tables that many curves name (a batch's rows), each read from its file once
// however many curves (and threads) ask for it; a table that cannot be read gives every curve
// that names it the same error. Paths are as given, relative to the working directory.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "design/table.h"

namespace mt::curves {

class TableCache {
 public:
  /// The table at `path` interpolated `how`. Throws what reading it threw (design::FileError,
  /// design::SpecError), to every caller.
  const design::TableEquilibrium& table(const std::string& path, design::Interpolation how);

 private:
  using Key = std::pair<std::string, design::Interpolation>;
  std::mutex mutex_;
  std::map<Key, std::shared_future<std::shared_ptr<const design::TableEquilibrium>>> tables_;
};

}  // namespace mt::curves
