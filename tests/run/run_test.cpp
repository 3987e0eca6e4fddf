// The run sequence in this process: what is not one of its own ways out goes past it to main,
// which ends the program with the internal error's status.
#include "run/run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>

#include "failing_allocations.h"
#include "raster/headless_surface.h"

namespace mt {
namespace {

class NoKeys : public KeySource {
 public:
  KeyCodes read_key() override { return {}; }
};

TEST(RunSession, AFailedAllocationIsNoFailedExport) {
  HeadlessPresenter presenter;
  Surface surface(presenter);
  StringSink out, errors;
  StringSource input("0.5 0.9 0.1 1 2 2.5\n");
  NoKeys keys;
  Console console(out, ConsoleForm::plain, keys);
  Options options;
  options.png = ::testing::TempDir() + "unallocated.png";
  std::filesystem::remove(options.png);
  {
    // The PNG's packed rows are the first allocation of the run this large.
    const testing::FailingAllocations exhausted(100 * 1024);
    EXPECT_THROW(run_session({console, input, surface, errors}, options), std::bad_alloc);
  }
  EXPECT_EQ(errors.text, "");  // not "cannot write ...: std::bad_alloc"
  EXPECT_FALSE(std::filesystem::exists(options.png));
}

}  // namespace
}  // namespace mt
