#include "failing_allocations.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdint>
#include <new>

namespace {

std::atomic<std::size_t> fail_from{SIZE_MAX};

}  // namespace

// The next operator new in the search order (the C++ library's, or the sanitizer's), so that
// operator delete, which is not replaced, always frees what its own allocator gave.
void* operator new(std::size_t size) {
  if (size >= fail_from.load(std::memory_order_relaxed)) throw std::bad_alloc();
  using New = void* (*)(std::size_t);
  static const auto next = reinterpret_cast<New>(dlsym(RTLD_NEXT, "_Znwm"));
  return next(size);
}

namespace mt::testing {

FailingAllocations::FailingAllocations(std::size_t from) { fail_from = from; }
FailingAllocations::~FailingAllocations() { fail_from = SIZE_MAX; }

}  // namespace mt::testing
