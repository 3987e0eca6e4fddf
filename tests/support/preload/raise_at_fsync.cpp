// Preloaded into the program by the process tests (LD_PRELOAD): the first fsync raises the
// signal whose number MT_RAISE_AT_FSYNC gives. An export syncs its temporary file just before
// renaming it into place, so this ends a run in the middle of an export without racing it.
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>

extern "C" int fsync(int fd) {
  if (const char* number = std::getenv("MT_RAISE_AT_FSYNC")) {
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);  // a quit signal leaves no core file in the test's folder
    raise(std::atoi(number));
  }
  return static_cast<int>(syscall(SYS_fsync, fd));
}
