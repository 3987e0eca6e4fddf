// Exhausted memory on demand: while a FailingAllocations lives, every operator new of at least
// the given number of bytes throws std::bad_alloc. This test program replaces the global
// operator new for it; outside such a scope, allocation is the library's own.
#pragma once

#include <cstddef>

namespace mt::testing {

class FailingAllocations {
 public:
  explicit FailingAllocations(std::size_t from);
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;
};

}  // namespace mt::testing
