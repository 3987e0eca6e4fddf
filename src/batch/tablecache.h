// The equilibrium tables a batch names, each read from its file once however many rows (and
// threads) ask for it; a table that cannot be read gives every row that names it the same error.
// Paths are as the rows give them, relative to the working directory.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "design/table.h"

namespace mt::batch {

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

}  // namespace mt::batch
