// Exports onto every kind of path a user may name, written by the built program: a file that
// keeps its permissions, a link whose target is replaced, a FIFO and a device written through,
// a name as long as a folder allows, a folder that refuses; and a signal in the middle of an
// export leaves the folder as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "process.h"
#include "scratch.h"

namespace mt {
namespace {

namespace fs = std::filesystem;
using testing::run_program;
using testing::Scratch;
using testing::slurp;

const std::string design = "0.5 0.9 0.1 1 2 2.5\n";

bool is_png(const std::string& bytes) { return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0; }

fs::perms permissions(const std::string& path) {
  return fs::status(path).permissions() & fs::perms::mask;
}

fs::perms new_file_permissions() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<fs::perms>(0666 & ~mask);
}

void write_file(const std::string& path, const std::string& text, fs::perms perms) {
  std::ofstream(path) << text;
  fs::permissions(path, perms);
}

/// One kind of path: `prepare` makes what stands there and returns the path to give --png;
/// `check` looks at what the run left.
struct Target {
  const char* name;
  std::function<std::string(const Scratch&)> prepare;
  const char* reason;  ///< the failure's strerror text, or "" for a run that writes the file
  std::function<void(const Scratch&)> check;
  bool without_override = false;
};

TEST(ExportTargets, EachKindOfPathIsWrittenAsWhatItIs) {
  int reader = -1;  // the FIFO's reading end, open before the run
  const std::string long_name = std::string(251, 'd') + ".png";
  const Target targets[] = {
      {"a file private to its owner keeps its permissions",
       [](const Scratch& s) {
         write_file(s.path("diagram.png"), "old", fs::perms::owner_read | fs::perms::owner_write);
         return s.path("diagram.png");
       },
       "",
       [](const Scratch& s) {
         EXPECT_TRUE(is_png(slurp(s.path("diagram.png"))));
         EXPECT_EQ(permissions(s.path("diagram.png")),
                   fs::perms::owner_read | fs::perms::owner_write);
         EXPECT_EQ(s.names(), std::vector<std::string>{"diagram.png"});
       }},
      {"a new file gets the permissions the umask leaves",
       [](const Scratch& s) { return s.path("new.png"); }, "",
       [](const Scratch& s) {
         EXPECT_TRUE(is_png(slurp(s.path("new.png"))));
         EXPECT_EQ(permissions(s.path("new.png")), new_file_permissions());
         EXPECT_EQ(s.names(), std::vector<std::string>{"new.png"});
       }},
      {"a symbolic link keeps pointing at its target, which is replaced in its own folder",
       [](const Scratch& s) {
         fs::create_directory(s.path("real"));
         write_file(s.path("real/diagram.png"), "old", fs::perms::owner_all | fs::perms::group_read);
         fs::create_symlink("real/diagram.png", s.path("link.png"));
         return s.path("link.png");
       },
       "",
       [](const Scratch& s) {
         ASSERT_TRUE(fs::is_symlink(s.path("link.png")));
         EXPECT_EQ(fs::read_symlink(s.path("link.png")), "real/diagram.png");
         EXPECT_TRUE(is_png(slurp(s.path("real/diagram.png"))));
         EXPECT_EQ(permissions(s.path("real/diagram.png")),
                   fs::perms::owner_all | fs::perms::group_read);
         EXPECT_EQ(s.names(), (std::vector<std::string>{"link.png", "real"}));
         EXPECT_EQ(s.names("real"), std::vector<std::string>{"diagram.png"});
       }},
      {"a FIFO is written through to its reader",
       [&](const Scratch& s) {
         EXPECT_EQ(::mkfifo(s.path("fifo").c_str(), 0600), 0);
         reader = ::open(s.path("fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
         return s.path("fifo");
       },
       "",
       [&](const Scratch& s) {
         std::string got;  // the whole PNG fits in the pipe's buffer
         char buffer[4096];
         for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
           got.append(buffer, static_cast<std::size_t>(n));
         ::close(reader);
         EXPECT_TRUE(is_png(got)) << got.size() << " bytes";
         EXPECT_TRUE(fs::is_fifo(s.path("fifo")));
         EXPECT_EQ(s.names(), std::vector<std::string>{"fifo"});
       }},
      {"the null device stays a device",
       [](const Scratch& s) {
         // Root could replace /dev/null itself: a node of its own stands in for it then.
         if (::geteuid() != 0) return std::string("/dev/null");
         EXPECT_EQ(::mknod(s.path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
         return s.path("null");
       },
       "",
       [](const Scratch& s) {
         const std::string null = ::geteuid() == 0 ? s.path("null") : "/dev/null";
         struct stat st {};
         ASSERT_EQ(::stat(null.c_str(), &st), 0);
         EXPECT_TRUE(S_ISCHR(st.st_mode));
         EXPECT_EQ(st.st_rdev, makedev(1, 3));
         if (null != "/dev/null") {
           EXPECT_EQ(s.names(), std::vector<std::string>{"null"});
         }
       }},
      {"a name of 255 bytes, the most a folder takes",
       [&](const Scratch& s) { return s.path(long_name); }, "",
       [&](const Scratch& s) {
         EXPECT_TRUE(is_png(slurp(s.path(long_name))));
         EXPECT_EQ(s.names(), std::vector<std::string>{long_name});
       }},
      {"a folder that may not be written",
       [](const Scratch& s) {
         fs::create_directory(s.path("locked"));
         fs::permissions(s.path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
         return s.path("locked/diagram.png");
       },
       "Permission denied",
       [](const Scratch& s) { EXPECT_TRUE(fs::is_empty(s.path("locked"))); }, true},
  };
  for (const Target& t : targets) {
    SCOPED_TRACE(t.name);
    Scratch scratch;
    const std::string path = t.prepare(scratch);
    const auto r = run_program({"--png", path}, design, {.without_override = t.without_override});
    const std::string reason = t.reason;
    EXPECT_EQ(r.err, reason.empty() ? "" : "mccabe-thiele: cannot write " + path + ": " + reason + "\n");
    EXPECT_EQ(r.status, reason.empty() ? 0 : 1);
    t.check(scratch);
  }
}

TEST(ExportTargets, ASignalInTheMiddleOfAnExportLeavesTheFolderAsItWas) {
  struct Way {
    const char* name;
    std::vector<std::string> args;  ///< before the target's path
    std::string input;
  };
  const Way ways[] = {
      {"the run's --png", {"--png"}, design},
      {"design --plot",
       {"design", "--xf", "0.5", "--xd", "0.9", "--xb", "0.1", "--alpha", "2.5", "--reflux", "2", "--plot"},
       ""},
  };
  for (const Way& way : ways) {
    for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
      SCOPED_TRACE(std::string(way.name) + ", " + strsignal(sig));
      Scratch scratch;
      write_file(scratch.path("diagram.png"), "old", new_file_permissions());
      std::vector<std::string> args = way.args;
      args.push_back(scratch.path("diagram.png"));
      const char* asan = std::getenv("ASAN_OPTIONS");
      const auto r = run_program(
          args, way.input,
          {.env = {std::string("LD_PRELOAD=") + MT_RAISE_AT_FSYNC,
                   "MT_RAISE_AT_FSYNC=" + std::to_string(sig),
                   // The sanitizers' run-time must otherwise come first of all libraries.
                   std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":verify_asan_link_order=0"}});
      EXPECT_EQ(r.status, 128 + sig);
      EXPECT_EQ(scratch.names(), std::vector<std::string>{"diagram.png"});
      EXPECT_EQ(slurp(scratch.path("diagram.png")), "old");
    }
  }
}

}  // namespace
}  // namespace mt
