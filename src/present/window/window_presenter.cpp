#include "present/window/window_presenter.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "present/module_presenter.h"
#include "present/window/sdl_keys.h"

namespace mt {
namespace {

// How often the terminal is looked at while waiting on window events, in milliseconds.
constexpr int terminal_poll_ms = 20;

// SDL's video drivers that show no window and take no key: a wait there would never end.
bool shows_no_window(std::string_view driver) {
  constexpr std::array<std::string_view, 3> headless{"dummy", "offscreen", "evdev"};
  return std::find(headless.begin(), headless.end(), driver) != headless.end();
}

// Starts SDL's video on the desktop session's own driver. Left to choose, SDL would fall back
// to drawing off screen when the display does not answer, and show nothing.
bool start_video(const Surroundings& around, std::string& reason) {
  struct Candidate {
    const char* driver;  // nullptr: the user's choice stands
    const std::string& display;
  };
  std::vector<Candidate> candidates;
  if (!around.video_driver.empty()) {
    candidates.push_back({nullptr, around.video_driver});
  } else {
    if (!around.display.empty()) candidates.push_back({"x11", around.display});
    if (!around.wayland_display.empty()) candidates.push_back({"wayland", around.wayland_display});
  }
  for (const Candidate& candidate : candidates) {
    if (candidate.driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, candidate.driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      if (reason.empty())
        reason = "the display " + candidate.display + " does not open: " + SDL_GetError();
      continue;
    }
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!shows_no_window(driver)) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (reason.empty()) reason = "the SDL video driver " + driver + " shows no window";
  }
  return false;
}

// The X display and window behind `window`; nullopt on other drivers.
std::optional<SDL_SysWMinfo> x11_info(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return std::nullopt;
  return info;
}

// The X window of `window`, whose destruction the wait must notice; 0 on other drivers.
unsigned long x_window_of(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> info = x11_info(window);
  return info ? info->info.x11.window : 0;
}

bool destroys(const SDL_SysWMmsg& message, unsigned long x_window) {
  return x_window != 0 && message.subsystem == SDL_SYSWM_X11 &&
         message.msg.x11.event.type == DestroyNotify &&
         message.msg.x11.event.xdestroywindow.window == x_window;
}

// SDL hides a window before it destroys it, and waits for the server to tell it the window is
// unmapped. Of a window already destroyed the server tells nothing, and SDL cannot see that it
// is gone (it reads the window's state without looking whether the request failed): the answer
// is put in its queue beforehand, and thrown away with the connection if SDL does not wait.
void answer_hide(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> info = x11_info(window);
  if (!info) return;
  XEvent unmapped{};
  unmapped.xunmap.type = UnmapNotify;
  unmapped.xunmap.display = info->info.x11.display;
  unmapped.xunmap.event = unmapped.xunmap.window = info->info.x11.window;
  XPutBackEvent(info->info.x11.display, &unmapped);
}

}  // namespace

WindowPlacement place_in_window(int width, int height) {
  const int scale = std::max(1, std::min(width / screen_width, height / screen_height));
  return {scale, (width - screen_width * scale) / 2, (height - screen_height * scale) / 2};
}

bool WindowPresenter::open(std::string& reason) {
  if (window_) return true;
  if (!around_.graphical_display()) {
    reason = "no graphical display";
    return false;
  }
  // The terminal's own handlers restore it on a signal; SDL must not replace them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The plain window surface copies pixels as they are, and spares starting OpenGL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  x_errors_.emplace();
  if (!start_video(around_, reason)) {
    SDL_Quit();
    x_errors_.reset();
    return false;
  }
  window_ = SDL_CreateWindow("mccabe-thiele", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             screen_width, screen_height, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
    x_errors_.reset();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, screen_width, screen_height);
  SDL_StopTextInput();  // keys are read as keys; no input method in between
  // X's own events come too, for the one SDL passes over: the window destroyed under it.
  x_window_ = x_window_of(window_);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  shown_.pixels.fill(0);
  gone_ = Gone::no;
  present();
  return true;
}

void WindowPresenter::close() {
  if (!window_) return;
  SDL_FreeSurface(scaled_);
  scaled_ = nullptr;
  scale_ = 0;
  if (gone_ == Gone::destroyed) answer_hide(window_);
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  x_window_ = 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
  x_errors_.reset();  // SDL's connections are closed: nothing of theirs can fail any more
}

void WindowPresenter::rescale(int scale) {
  if (scale != scale_) {
    SDL_FreeSurface(scaled_);
    scaled_ = SDL_CreateRGBSurfaceWithFormat(0, screen_width * scale, screen_height * scale, 32,
                                             SDL_PIXELFORMAT_XRGB8888);
    scale_ = scaled_ ? scale : 0;
    if (!scaled_) return;
  }
  // Each screen pixel becomes a scale×scale square: no filtering, no blur.
  SDL_LockSurface(scaled_);
  auto* base = static_cast<std::uint8_t*>(scaled_->pixels);
  for (int y = 0; y < screen_height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * scale *
                                                            scaled_->pitch);
    for (int x = 0; x < screen_width; ++x)
      std::fill_n(row + static_cast<std::ptrdiff_t>(x) * scale, scale, palette[shown_.at(x, y) & 15u]);
    for (int copy = 1; copy < scale; ++copy)
      std::memcpy(base + (static_cast<std::ptrdiff_t>(y) * scale + copy) * scaled_->pitch, row,
                  static_cast<std::size_t>(screen_width * scale) * 4);
  }
  SDL_UnlockSurface(scaled_);
}

void WindowPresenter::present() {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) return;
  const WindowPlacement place = place_in_window(target->w, target->h);
  rescale(place.scale);
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  if (scaled_) {
    SDL_Rect where{place.x, place.y, scaled_->w, scaled_->h};
    SDL_BlitSurface(scaled_, nullptr, target, &where);
  }
  SDL_UpdateWindowSurface(window_);
}

KeyCodes WindowPresenter::goes(Gone how) {
  if (how == Gone::closed) SDL_HideWindow(window_);
  gone_ = how;
  return {window_closed_key, std::nullopt};
}

KeyCodes WindowPresenter::show_and_wait(const Framebuffer& screen) {
  if (!window_) return keyboard_.read_key();
  if (gone_ != Gone::no) return {window_closed_key, std::nullopt};
  shown_ = screen;
  scale_ = 0;  // the picture changed: build it again
  present();
  for (;;) {
    SDL_Event event;
    const bool terminal = keyboard_.fd() >= 0;
    // One event at a time, so that a stream of window events never keeps the terminal waiting.
    if (SDL_WaitEventTimeout(&event, terminal ? terminal_poll_ms : 1000)) {
      switch (event.type) {
        case SDL_QUIT: return goes(Gone::closed);
        case SDL_SYSWMEVENT:
          if (destroys(*event.syswm.msg, x_window_)) return goes(Gone::destroyed);
          break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_CLOSE) return goes(Gone::closed);
          if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
              event.window.event == SDL_WINDOWEVENT_EXPOSED ||
              event.window.event == SDL_WINDOWEVENT_RESTORED)
            present();
          break;
        case SDL_KEYDOWN:
          if (auto key = sdl_key_codes(event.key.keysym.sym, event.key.keysym.mod)) return *key;
          break;
        default: break;
      }
    }
    // A key in the terminal answers as well. A terminal that went away answers nothing.
    if (terminal) {
      const auto key = keyboard_.poll_key(0);
      if (key && keyboard_.fd() >= 0) return *key;
    }
  }
}

}  // namespace mt

// The module's entry point, found by name when the window is first opened.
extern "C" mt::Presenter* mccabe_thiele_window_presenter(mt::Keyboard& keyboard,
                                                       const mt::Surroundings& around) {
  return new mt::WindowPresenter(keyboard, around);
}
static_assert(std::is_same_v<decltype(&mccabe_thiele_window_presenter), mt::PresenterFactory>);
