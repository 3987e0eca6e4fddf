#include "export/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "tty/streams.h"

namespace mt {
namespace {

[[noreturn]] void fail(const std::string& path, int error) {
  throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
}

// The permissions a newly created file would get: mkstemp makes it private to the owner.
mode_t newfilemode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

void writeatomically(const std::string& path, std::string_view bytes) {
  // The temporary file must be in the same directory, or the rename would cross file systems.
  const std::size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string pattern = directory + "." + name + ".XXXXXX";
  std::vector<char> temp(pattern.begin(), pattern.end());
  temp.push_back('\0');

  const int fd = ::mkstemp(temp.data());
  if (fd < 0) fail(path, errno);
  bool ok = ::fchmod(fd, newfilemode()) == 0 && writeall(fd, bytes) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temp.data(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  // The data are synced before the rename, so that whatever a crash leaves at the path is a
  // whole file, old or new; the directory is not synced, which would only make the new name
  // itself survive a crash.
  if (!ok) {
    ::unlink(temp.data());
    fail(path, error);
  }
}

}  // namespace mt
