// The floor for a run that saves its diagram: a process that does nothing but save 7 KB
// durably (a temporary file beside the target, synced, renamed over it, the folder synced), as
// the PNG export does.
#include <fcntl.h>
#include <unistd.h>

#include <string>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string path = argv[1], temporary = path + ".tmp";
  static char bytes[7 * 1024];
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || ::write(fd, bytes, sizeof bytes) != sizeof bytes || ::fsync(fd) != 0) return 1;
  ::close(fd);
  if (::rename(temporary.c_str(), path.c_str()) != 0) return 1;
  const int folder = ::open(path.substr(0, path.rfind('/') + 1).c_str(), O_RDONLY | O_DIRECTORY);
  if (folder < 0 || ::fsync(folder) != 0) return 1;
  ::close(folder);
  return 0;
}
