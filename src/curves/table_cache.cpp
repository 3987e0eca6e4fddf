#include "curves/table_cache.h"

namespace mt::curves {

const design::TableEquilibrium& TableCache::table(const std::string& path, design::Interpolation how) {
  std::promise<std::shared_ptr<const design::TableEquilibrium>> reading;
  std::shared_future<std::shared_ptr<const design::TableEquilibrium>> table;
  bool first = false;
  {
    const std::lock_guard lock(mutex_);
    const auto [at, added] = tables_.try_emplace({path, how});
    if (added) at->second = reading.get_future().share();
    table = at->second;
    first = added;
  }
  // Read outside the lock: rows naming other tables go on meanwhile; rows naming this one wait.
  if (first) {
    try {
      reading.set_value(std::make_shared<const design::TableEquilibrium>(design::read_table(path, how)));
    } catch (...) {
      reading.set_exception(std::current_exception());
    }
  }
  return *table.get();
}

}  // namespace mt::curves
