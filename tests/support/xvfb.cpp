#include "xvfb.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace mt::testing {
namespace {

using Clock = std::chrono::steady_clock;

bool wait_exit(pid_t pid, double seconds, int* status = nullptr) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  int ignored = 0;
  do {
    if (::waitpid(pid, status ? status : &ignored, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (Clock::now() < deadline);
  return false;
}

void stop(pid_t pid) {
  ::kill(pid, SIGTERM);
  if (!wait_exit(pid, 5)) {
    ::kill(pid, SIGKILL);
    wait_exit(pid, 5);
  }
}

}  // namespace

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  if (const char* old = std::getenv(name)) old_ = old;
  if (value)
    ::setenv(name, value, 1);
  else
    ::unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
  if (old_)
    ::setenv(name_, old_->c_str(), 1);
  else
    ::unsetenv(name_);
}

Picture read_picture(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return {};
  }
  Picture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  picture.pixels.resize(rgb.size() / 3);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i] =
        (std::uint32_t{rgb[3 * i]} << 16) | (std::uint32_t{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
  return picture;
}

Xvfb::Xvfb(int width, int height) {
  int ready[2];
  if (::pipe(ready) != 0) return;
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const std::string fd = std::to_string(ready[1]);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(ready[0]);
    ::setsid();
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    // -noreset: by default the server starts over whenever its last client leaves, and a client
    // connecting just then (a window manager, the program) fails to open the display.
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
             "tcp", "-noreset", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ready[1]);
  if (pid_ < 0) {
    ::close(ready[0]);
    return;
  }
  // The server writes its display number once it accepts clients.
  std::string number;
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < deadline && number.find('\n') == std::string::npos) {
    pollfd p{ready[0], POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    char buffer[32];
    const ssize_t n = ::read(ready[0], buffer, sizeof buffer);
    if (n <= 0) break;
    number.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(ready[0]);
  if (number.find('\n') == std::string::npos) {
    stop(pid_);
    pid_ = -1;
    return;
  }
  display_ = ":" + number.substr(0, number.find('\n'));
  scratch_ = std::filesystem::temp_directory_path() /
             ("mt-xvfb-" + std::to_string(::getpid()) + "-" + display_.substr(1));
  std::filesystem::create_directories(scratch_);
}

Xvfb::~Xvfb() {
  if (pid_ > 0) stop(pid_);
  std::error_code ignored;
  if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ignored);
}

std::string Xvfb::run(const std::vector<std::string>& argv, double seconds) const {
  int out[2];
  if (::pipe(out) != 0) return "";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(out[0]);
    ::dup2(out[1], 1);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 2);
    ::setenv("DISPLAY", display_.c_str(), 1);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ::close(out[1]);
  std::string text;
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    pollfd p{out[0], POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  if (!wait_exit(pid, 0)) stop(pid);
  return text;
}

std::string Xvfb::find_window(const std::string& title, double seconds) const {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  do {
    std::string id = run({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}, 2);
    if (const auto end = id.find('\n'); end != std::string::npos) return id.substr(0, end);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (Clock::now() < deadline);
  return "";
}

Picture Xvfb::screenshot(const std::string& id) const {
  const std::string path = scratch_ + "/shot-" + id + ".png";
  std::filesystem::remove(path);
  run({"import", "-window", id, "png:" + path});
  return read_picture(path);
}

bool Xvfb::close_window(const std::string& id) const {
  return send_message(id, "WM_DELETE_WINDOW");
}

bool Xvfb::close_by_window_manager(const std::string& id) const {
  return send_message(id, nullptr);
}

bool Xvfb::send_message(const std::string& id, const char* protocol) const {
  Display* x = XOpenDisplay(display_.c_str());
  if (!x) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::stoul(id);
  event.xclient.format = 32;
  if (protocol) {  // to the window: the protocol, then a time
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, protocol, False));
    event.xclient.data.l[1] = CurrentTime;
  } else {  // to the window manager: a time, then who asks (2, a pager or task bar)
    event.xclient.message_type = XInternAtom(x, "_NET_CLOSE_WINDOW", False);
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;
  }
  const Window target = protocol ? event.xclient.window : XDefaultRootWindow(x);
  const long mask = protocol ? NoEventMask : SubstructureRedirectMask | SubstructureNotifyMask;
  const bool sent = XSendEvent(x, target, False, mask, &event) != 0;
  XCloseDisplay(x);  // flushes the request
  return sent;
}

bool Xvfb::managed() const {
  Display* x = XOpenDisplay(display_.c_str());
  if (!x) return false;
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  bool found = false;
  if (XGetWindowProperty(x, XDefaultRootWindow(x), XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False), 0, 1,
                         False, AnyPropertyType, &type, &format, &items, &after, &data) == Success) {
    found = items > 0;
    if (data) XFree(data);
  }
  XCloseDisplay(x);
  return found;
}

WindowManager::WindowManager(const Xvfb& server) {
  if (!server.running()) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::setsid();
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::setenv("DISPLAY", server.display().c_str(), 1);
    ::execlp("openbox", "openbox", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (pid_ < 0) return;
  // openbox names its check window on the root once it manages the screen.
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < deadline) {
    if (wait_exit(pid_, 0)) {  // it could not start
      pid_ = -1;
      return;
    }
    running_ = server.managed();
    if (running_) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

WindowManager::~WindowManager() {
  if (pid_ > 0) stop(pid_);
}

}  // namespace mt::testing
