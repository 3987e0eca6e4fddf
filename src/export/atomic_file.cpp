#include "export/atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <vector>

#include "export/export_error.h"
#include "tty/pending_file.h"
#include "tty/streams.h"

namespace mt {
namespace {

constexpr int max_links = 40;  // as many as the kernel follows in one path
constexpr int max_attempts = 100;  // at temporary names, each one a 36-bit random draw

[[noreturn]] void fail(const std::string& path, int error) {
  throw ExportError(path, std::strerror(error));
}

// The permissions a newly created file would get.
mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

/// The folder part of `path`, up to and with its last slash; empty for a bare name.
std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

/// The file that a write to a path reaches, and what stands there now.
struct Target {
  std::string path;  // the given path with its symbolic links followed
  bool exists = false;
  struct stat status {};  // when it exists
};

/// Follows the symbolic links from `given` to a file that is not one, or to a name that does
/// not exist yet: a link may name the file it is meant to become.
Target find_target(const std::string& given) {
  Target t;
  t.path = given;
  for (int links = 0;; ++links) {
    if (::lstat(t.path.c_str(), &t.status) != 0) {
      if (errno != ENOENT) fail(given, errno);
      return t;
    }
    if (!S_ISLNK(t.status.st_mode)) {
      t.exists = true;
      return t;
    }
    if (links == max_links) fail(given, ELOOP);
    std::vector<char> link(PATH_MAX);
    const ssize_t n = ::readlink(t.path.c_str(), link.data(), link.size());
    if (n < 0) fail(given, errno);
    if (static_cast<std::size_t>(n) == link.size()) fail(given, ENAMETOOLONG);
    const std::string next(link.data(), static_cast<std::size_t>(n));
    t.path = next.starts_with('/') ? next : folder_of(t.path) + next;  // from the link's folder
  }
}

/// A descriptor, closed when it goes out of scope.
struct Descriptor {
  int fd;
  explicit Descriptor(int descriptor) : fd(descriptor) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
};

/// A new file in a folder under a short name, ".mt-" and six random letters, so that it fits
/// wherever the target's own name fits. Removed on every way out but the rename that puts it
/// in place, a terminal signal ending the run included.
class Temporary {
 public:
  Temporary(int folder, const std::string& given) : folder_(folder) {
    std::random_device random;
    for (int attempt = 0; attempt < max_attempts; ++attempt) {
      name_ = random_name(random);
      const terminal::SignalsHeld held;
      fd_ = ::openat(folder_, name_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd_ >= 0) {
        terminal::mark_pending(folder_, name_);
        return;
      }
      if (errno != EEXIST) fail(given, errno);
    }
    fail(given, EEXIST);
  }
  ~Temporary() {
    if (fd_ >= 0) ::close(fd_);
    if (placed_) return;
    const terminal::SignalsHeld held;
    ::unlinkat(folder_, name_.c_str(), 0);
    terminal::clear_pending();
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  int fd() const { return fd_; }
  /// Closes the file; returns the error of a write that failed late (NFS, a quota), or 0.
  int close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }
  /// Renames the file to `name` in its folder, replacing what stands there; returns the error
  /// or 0.
  int place_as(const std::string& name) {
    const terminal::SignalsHeld held;
    if (::renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0) return errno;
    terminal::clear_pending();
    placed_ = true;
    return 0;
  }

 private:
  static std::string random_name(std::random_device& random) {
    static constexpr char letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string name = ".mt-";
    for (int i = 0; i < 6; ++i) name += letters[pick(random)];
    return name;
  }

  int folder_;
  std::string name_;
  int fd_ = -1;
  bool placed_ = false;
};

/// A device or a FIFO is written as it stands: there is nothing to replace, and a rename
/// would put a regular file in its place.
void write_through(const Target& target, std::string_view bytes, const std::string& given) {
  int fd;
  do fd = ::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);  // a FIFO waits here for its reader
  if (fd < 0) fail(given, errno);
  bool ok = write_all(fd, bytes);
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) fail(given, error);
}

/// A regular file, or none yet: the bytes go to a temporary file beside the target, which
/// takes the target's permissions and is synced and renamed over it. The data are synced
/// before the rename, so that whatever a crash leaves at the path is a whole file, old or new;
/// the folder is not synced, which would only make the new name itself survive a crash.
void replace(const Target& target, std::string_view bytes, const std::string& given) {
  const std::string folder = folder_of(target.path);
  const std::string name = target.path.substr(folder.size());
  if (name.empty()) fail(given, EISDIR);
  const Descriptor dir(
      ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (dir.fd < 0) fail(given, errno);
  Temporary temp(dir.fd, given);
  const mode_t mode = target.exists ? (target.status.st_mode & 07777) : new_file_mode();
  int error = 0;
  if (::fchmod(temp.fd(), mode) != 0 || !write_all(temp.fd(), bytes) || ::fsync(temp.fd()) != 0)
    error = errno;
  if (const int closing = temp.close(); error == 0) error = closing;
  if (error == 0) error = temp.place_as(name);
  if (error != 0) fail(given, error);
}

}  // namespace

void write_atomically(const std::string& path, std::string_view bytes) {
  const Target target = find_target(path);
  if (target.exists && !S_ISREG(target.status.st_mode))
    write_through(target, bytes, path);
  else
    replace(target, bytes, path);
}

}  // namespace mt
