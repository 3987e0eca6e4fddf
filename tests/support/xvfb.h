// A private X server for tests (Xvfb, on a display number it picks itself), a window manager on
// it where a test needs one (openbox), and the X tools the window tests drive it with: finding a
// window, screenshots, keys, closing a window. Every wait has a time limit; the server and the
// window manager go when their objects do.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mt::testing {

/// Sets or removes an environment variable for one test, and puts it back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

/// An RGB picture, 0xRRGGBB per pixel, rows top down.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  bool operator==(const Picture&) const = default;
};

/// Reads a PNG file of any colour type as RGB; an empty picture if it cannot be read.
Picture read_picture(const std::string& path);

class Xvfb {
 public:
  /// Starts the server with one screen of `width`×`height`, 24-bit; waits up to 10 s for it.
  Xvfb(int width = 1600, int height = 1200);
  ~Xvfb();
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  bool running() const { return !display_.empty(); }
  /// The display name, ":N".
  const std::string& display() const { return display_; }

  /// Runs an X client (searched on PATH) on this display, killed after `seconds`; its output.
  std::string run(const std::vector<std::string>& argv, double seconds = 10) const;
  /// The id of the window titled `title` once it is mapped; "" after `seconds`.
  std::string find_window(const std::string& title, double seconds = 10) const;
  /// A screenshot of window `id` (its contents only).
  Picture screenshot(const std::string& id) const;
  /// Asks window `id` to close (WM_DELETE_WINDOW), as the close button of a window manager does.
  bool close_window(const std::string& id) const;
  /// Asks the window manager to close window `id` (_NET_CLOSE_WINDOW), as a task bar does.
  bool close_by_window_manager(const std::string& id) const;
  /// Whether a window manager manages the screen (_NET_SUPPORTING_WM_CHECK on the root).
  bool managed() const;

 private:
  /// Sends window `id` the WM_PROTOCOLS message `protocol`, or with nullptr asks the window
  /// manager to close it.
  bool send_message(const std::string& id, const char* protocol) const;

  pid_t pid_ = -1;
  std::string display_;
  std::string scratch_;
};

/// openbox managing the windows of `server`, for as long as the object lives.
class WindowManager {
 public:
  /// Starts it and waits up to 10 s until it manages the screen.
  explicit WindowManager(const Xvfb& server);
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  bool running() const { return running_; }

 private:
  pid_t pid_ = -1;
  bool running_ = false;
};

}  // namespace mt::testing
