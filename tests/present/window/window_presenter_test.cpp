// The window presenter on a real X server (Xvfb): the window shows the screen pixel for pixel,
// scales it by whole multiples when enlarged, and a key or closing the window ends the wait.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <thread>

#include "present/window/window_presenter.h"
#include "process.h"
#include "tmux.h"
#include "xvfb.h"

namespace mt {
namespace {

using testing::Picture;
using testing::ScopedEnv;
using testing::WindowManager;
using testing::Xvfb;

bool on_path(const char* program) {
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find(':', start), path.size());
    if (::access((path.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

#define REQUIRE_X_TOOLS()                                                                  \
  do {                                                                                     \
    for (const char* tool : {"Xvfb", "xdotool", "import"})                                 \
      if (!on_path(tool)) GTEST_SKIP() << tool << " is not installed (tools/install-deps)"; \
  } while (false)

/// A screen where every pixel differs from its neighbours: any offset, blur or stretch shows.
Framebuffer pattern() {
  Framebuffer screen;
  for (int y = 0; y < screen_height; ++y)
    for (int x = 0; x < screen_width; ++x)
      screen.pixels[Framebuffer::index(x, y)] =
          static_cast<std::uint8_t>((x ^ (y * 3)) & 15);
  return screen;
}

/// What a window of `width`×`height` must show: the screen at a whole scale, centred on black.
Picture expected(const Framebuffer& screen, int width, int height) {
  const WindowPlacement place = place_in_window(width, height);
  Picture picture{width, height,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int sx = (x - place.x), sy = (y - place.y);
      if (sx < 0 || sy < 0 || sx >= screen_width * place.scale || sy >= screen_height * place.scale)
        continue;
      picture.pixels[static_cast<std::size_t>(y * width + x)] =
          palette[screen.at(sx / place.scale, sy / place.scale)];
    }
  return picture;
}

/// Takes screenshots of `id` until one equals `want`, for up to `seconds`; returns the last.
Picture shot_until(const Xvfb& x, const std::string& id, const Picture& want, double seconds = 10) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  Picture shot;
  do {
    shot = x.screenshot(id);
    if (shot == want) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < deadline);
  return shot;
}

std::size_t differences(const Picture& a, const Picture& b) {
  if (a.width != b.width || a.height != b.height) return std::max(a.pixels.size(), b.pixels.size());
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
  return n;
}

/// Runs `drive` beside a key wait, and makes sure the wait ends even if the driving fails.
template <typename Drive>
KeyCodes wait_while(WindowPresenter& presenter, const Framebuffer& screen, Drive drive) {
  std::atomic<bool> answered{false};
  std::thread driver([&] {
    drive();
    for (int i = 0; i < 100 && !answered; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!answered) {
      SDL_Event quit{};
      quit.type = SDL_USEREVENT;  // not a key: the test fails on the codes, not by hanging
      SDL_PushEvent(&quit);
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  });
  const KeyCodes key = presenter.show_and_wait(screen);
  answered = true;
  driver.join();
  return key;
}

/// An open window on a private X server, for the presenter's own tests.
class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_X_TOOLS();
    server.emplace();
    ASSERT_TRUE(server->running());
    display.emplace("DISPLAY", server->display().c_str());
    wayland.emplace("WAYLAND_DISPLAY", nullptr);
    around.display = server->display();
    std::string reason;
    ASSERT_TRUE(presenter.open(reason)) << reason;
  }
  void TearDown() override { presenter.close(); }

  std::optional<Xvfb> server;
  std::optional<ScopedEnv> display, wayland;
  Keyboard keyboard{false};
  Surroundings around;
  WindowPresenter presenter{keyboard, around};
};

TEST_F(Window, ShowsTheScreenPixelForPixelAndScaledByWholeMultiples) {
  const Xvfb& x = *server;
  const Framebuffer screen = pattern();
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{640, 480}, {1300, 1000}, {1500, 1100}};
  std::vector<std::pair<Picture, Picture>> shots;  // what was seen, what should have been
  const KeyCodes key = wait_while(presenter, screen, [&] {
    const std::string id = x.find_window("mccabe-thiele");
    if (id.empty()) return;
    // At the top left, so that the largest size stays wholly on the X screen for screenshots.
    x.run({"xdotool", "windowmove", id, "0", "0"});
    for (const Size s : sizes) {
      x.run({"xdotool", "windowsize", id, std::to_string(s.width), std::to_string(s.height)});
      const Picture want = expected(screen, s.width, s.height);
      shots.emplace_back(shot_until(x, id, want), want);
    }
    x.run({"xdotool", "key", "--window", id, "Up"});
  });
  EXPECT_EQ(key, (KeyCodes{0, 72}));
  ASSERT_EQ(shots.size(), std::size(sizes)) << "the window did not appear";
  for (const auto& [seen, want] : shots)
    EXPECT_EQ(differences(seen, want), 0u) << "window " << want.width << "x" << want.height
                                           << ", screenshot " << seen.width << "x" << seen.height;
}

TEST_F(Window, ClosingTheWindowCountsAsAKey) {
  const Xvfb& x = *server;
  const Framebuffer screen = pattern();
  bool sent = false;
  const KeyCodes key = wait_while(presenter, screen, [&] {
    const std::string id = x.find_window("mccabe-thiele");
    if (!id.empty()) sent = x.close_window(id);
  });
  EXPECT_TRUE(sent);
  EXPECT_EQ(key, (KeyCodes{window_closed_key, std::nullopt}));
  // A closed window has nothing left to wait on: the next wait ends at once.
  EXPECT_EQ(presenter.show_and_wait(screen), (KeyCodes{window_closed_key, std::nullopt}));
}

const std::string design = "0.5 0.9 0.1 1 2 2.5\n";
const std::string plates = "The theoretical number of plates required is : 7";

/// Screenshots of `id` until one shows something other than black.
Picture first_drawn(const Xvfb& x, const std::string& id, double seconds = 10) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  Picture shot;
  do {
    shot = x.screenshot(id);
    if (std::any_of(shot.pixels.begin(), shot.pixels.end(), [](std::uint32_t p) { return p != 0; }))
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < deadline);
  return shot;
}

TEST(WindowRun, ShowsTheDiagramAsExportedAndAKeyInTheWindowEndsTheWait) {
  REQUIRE_X_TOOLS();
  Xvfb x;
  ASSERT_TRUE(x.running());
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("mt-windowrun-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string png = folder / "diagram.png";

  Picture shot;
  std::thread driver([&] {
    const std::string id = x.find_window("mccabe-thiele", 20);
    if (id.empty()) return;
    shot = first_drawn(x, id);
    x.run({"xdotool", "key", "--window", id, "space"});
  });
  const auto r = testing::run_program({"--display", "window", "--png", png}, design,
                                     {.env = {"DISPLAY=" + x.display()}, .timeout_seconds = 40});
  driver.join();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(r.timed_out);
  EXPECT_NE(r.out.find(plates), std::string::npos) << r.out;
  const Picture exported = testing::read_picture(png);
  ASSERT_EQ(exported.width, screen_width);
  EXPECT_EQ(shot.width, screen_width);
  EXPECT_EQ(differences(shot, exported), 0u);
  std::filesystem::remove_all(folder);
}

TEST(WindowRun, AKeyInTheTerminalEndsTheWindowsWait) {
  REQUIRE_X_TOOLS();
  if (!on_path("tmux")) GTEST_SKIP() << "tmux is not installed (tools/install-deps)";
  Xvfb x;
  ASSERT_TRUE(x.running());
  testing::Tmux t(
      "DISPLAY=" + x.display() + " " + MT_PROGRAM + " --display window; echo $? > s.tmp && mv s.tmp status", 80, 24);
  ASSERT_TRUE(t.wait_for_text("(Xf) :"));
  t.send_keys({design.substr(0, design.size() - 1), "Enter"});
  const std::string id = x.find_window("mccabe-thiele", 20);
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(testing::wait_for_file(t.path("status"), 0.3), "");  // the window waits for its key
  t.send_keys({"Down"});  // two codes: they answer the window's wait and the result screen's
  EXPECT_EQ(testing::wait_for_file(t.path("status")), "0\n");
  EXPECT_TRUE(t.wait_for_text(plates));
  EXPECT_EQ(x.find_window("mccabe-thiele", 0.5), "");  // closed
}

/// Runs the design with `args` and `env` on display `x`, while `drive` acts on the program's
/// window once it appears (given its id).
testing::ProcessResult run_at_window(const Xvfb& x, const std::vector<std::string>& args,
                                   const std::function<void(const std::string&)>& drive) {
  std::thread driver([&] {
    const std::string id = x.find_window("mccabe-thiele", 20);
    if (!id.empty()) drive(id);
  });
  auto r = testing::run_program(args, design,
                               {.env = {"DISPLAY=" + x.display()}, .timeout_seconds = 40});
  driver.join();
  return r;
}

// Under a window manager, as on a desktop. No X error may end the run: Xlib's own handler would
// exit with status 1 before the result screen.
TEST(WindowRun, EveryWayOfAnsweringAtTheWindowReachesTheResultScreen) {
  REQUIRE_X_TOOLS();
  if (!on_path("openbox")) GTEST_SKIP() << "openbox is not installed (tools/install-deps)";
  struct Way {
    const char* name;
    std::function<bool(const Xvfb&, const std::string& id)> answer;  // false: went wrong before
  };
  const Way ways[] = {
      {"lone modifiers, then a letter",
       [](const Xvfb& x, const std::string& id) {
         for (const char* modifier : {"Shift_L", "Control_L", "Alt_L", "Menu"})
           x.run({"xdotool", "key", "--window", id, modifier});
         std::this_thread::sleep_for(std::chrono::milliseconds(300));
         const bool waiting = x.find_window("mccabe-thiele", 0) == id;  // none of them was a key
         x.run({"xdotool", "key", "--window", id, "a"});
         return waiting;
       }},
      {"closed through the window manager",
       [](const Xvfb& x, const std::string& id) { return x.close_by_window_manager(id); }},
      {"destroyed",
       [](const Xvfb& x, const std::string& id) {
         x.run({"xdotool", "windowclose", id});
         return true;
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Xvfb x;
    ASSERT_TRUE(x.running());
    WindowManager manager(x);
    ASSERT_TRUE(manager.running());
    bool answered = false;
    const auto r = run_at_window(x, {"--display", "window"},
                               [&](const std::string& id) { answered = way.answer(x, id); });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find(plates), std::string::npos) << r.out;
  }
}

// With neither standard input nor standard output a terminal, the automatic choice shows
// nothing and the key waits return at once, whatever the desktop offers; a window asked for is
// shown (above), but a video driver that shows no window is no display.
TEST(WindowRun, APipelineIsShownNothingAndADriverWithoutWindowsIsNoDisplay) {
  REQUIRE_X_TOOLS();
  Xvfb x;
  ASSERT_TRUE(x.running());
  struct Case {
    std::vector<std::string> args, env;
    int status;
    std::string err;
  };
  const std::string display = "DISPLAY=" + x.display();
  const Case cases[] = {
      {{}, {display}, 0, ""},
      {{}, {"DISPLAY=:65000"}, 0, ""},
      {{}, {display, "SDL_VIDEODRIVER=dummy"}, 0, ""},
      {{"--display", "window"}, {display, "SDL_VIDEODRIVER=dummy"}, 255,
       "mccabe-thiele: the SDL video driver dummy shows no window\n"},
      {{"--display", "window"}, {display, "SDL_VIDEODRIVER=offscreen"}, 255,
       "mccabe-thiele: the SDL video driver offscreen shows no window\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args) + " " + ::testing::PrintToString(c.env));
    const auto r = testing::run_program(c.args, design, {.env = c.env, .timeout_seconds = 20});
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    if (c.status == 0) {
      EXPECT_NE(r.out.find(plates), std::string::npos) << r.out;
    }
  }
}

}  // namespace
}  // namespace mt
