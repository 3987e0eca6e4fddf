// The graphics screen as a desktop window (SDL2): 640×480 in the default palette, pixel for
// pixel, scaled by whole multiples and centred on black when the window is enlarged. A key in
// the window or in the terminal answers the key wait; closing or losing the window counts as a
// key. Video drivers that show no window (dummy, offscreen) are refused.
#pragma once

#include <optional>
#include <string>

#include "raster/framebuffer.h"
#include "tty/keyboard.h"
#include "raster/presenter.h"
#include "tty/surroundings.h"
#include "present/window/x_errors.h"

struct SDL_Window;
struct SDL_Surface;

namespace mt {

/// Where the screen goes in a window of `width`×`height` pixels: the largest whole scale that
/// fits (at least 1), and the top left corner that centres it (negative when it does not fit).
struct WindowPlacement {
  int scale = 1;
  int x = 0, y = 0;
  bool operator==(const WindowPlacement&) const = default;
};
WindowPlacement place_in_window(int width, int height);

/// The code a closed or lost window answers the key wait with: Escape, the key that dismisses.
constexpr int window_closed_key = 27;

class WindowPresenter : public Presenter {
 public:
  WindowPresenter(Keyboard& keyboard, const Surroundings& around)
      : keyboard_(keyboard), around_(around) {}
  ~WindowPresenter() override { close(); }
  WindowPresenter(const WindowPresenter&) = delete;
  WindowPresenter& operator=(const WindowPresenter&) = delete;

  /// Starts SDL's video and opens the window, black. Fails with "no graphical display" when
  /// there is no desktop session, when SDL's driver shows no window, or with SDL's own reason.
  bool open(std::string& reason) override;
  KeyCodes show_and_wait(const Framebuffer& screen) override;
  /// Closes the window and stops SDL. Does nothing when not open.
  void close() override;

 private:
  void present();
  void rescale(int scale);
  /// How the window went before the run closed it.
  enum class Gone { no, closed, destroyed };
  /// The window went `how`: that answers this wait and every later one.
  KeyCodes goes(Gone how);

  Keyboard& keyboard_;
  const Surroundings& around_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* scaled_ = nullptr;  // the shown screen at the current scale, 32-bit RGB
  int scale_ = 0;
  Framebuffer shown_{};
  Gone gone_ = Gone::no;
  unsigned long x_window_ = 0;     // the X window's id, to tell its destruction; 0 off X11
  std::optional<XErrorGuard> x_errors_;  // while SDL's video runs
};

}  // namespace mt
