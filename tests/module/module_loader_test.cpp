// Where presenter modules are loaded from: the program's own folder and nowhere else, however
// the surroundings are arranged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "process.h"

namespace mt {
namespace {

namespace fs = std::filesystem;
using testing::slurp;

// A module planted in the working directory of a run whose own path cannot be read (/proc
// hidden in a mount namespace of its own) must not be loaded.
TEST(ModuleLoader, NeverLoadsFromTheWorkingDirectory) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers' runtime cannot start without /proc";
#endif
  if (::geteuid() != 0 || std::system("unshare -m true 2>/dev/null") != 0)
    GTEST_SKIP() << "needs a mount namespace of its own (root)";
  const fs::path folder = fs::temp_directory_path() / ("mt-planted-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path program = MT_PROGRAM;
  fs::copy_file(program.parent_path() / "mccabe-thiele-window.so",
                folder / "mccabe-thiele-window.so", fs::copy_options::overwrite_existing);
  const std::string command =
      "cd '" + folder.string() + "' && printf '0.5 0.9 0.1 1 2 2.5\\n' | timeout 30 unshare -m sh -c 'mount -t tmpfs none /proc && "
      "LD_DEBUG=files DISPLAY=:65000 exec " + program.string() +
      " --display window' > out 2> err; echo $? > status.tmp && mv status.tmp status";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string err = slurp(folder / "err");
  EXPECT_EQ(slurp(folder / "status"), "255\n");
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);)  // the loader's trace of every file it maps
    EXPECT_FALSE(line.find("file=") != std::string::npos &&
                 line.find("mccabe-thiele-window.so") != std::string::npos)
        << line;
  EXPECT_NE(err.find("mccabe-thiele: cannot find the program's own folder to load "
                     "mccabe-thiele-window.so from\n"),
            std::string::npos)
      << err;
  fs::remove_all(folder);
}

}  // namespace
}  // namespace mt
