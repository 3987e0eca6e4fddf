// The presenters a user can choose with --display, and the choice itself.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "display/keyboard.h"
#include "display/presenter.h"

namespace mt {

enum class DisplayMode { automatic, window, terminal, none };

/// Parses "auto", "window", "terminal" or "none".
std::optional<DisplayMode> parsedisplaymode(std::string_view name);

/// Shows nothing; the key wait is the keyboard's. For pipelines, tests and export-only runs.
class NonePresenter : public Presenter {
 public:
  explicit NonePresenter(Keyboard& keyboard) : keyboard_(keyboard) {}
  bool open(std::string&) override { return true; }
  KeyCodes showandwait(const Framebuffer&) override { return keyboard_.readkey(); }
  void close() override {}

 private:
  Keyboard& keyboard_;
};

/// Whether a desktop session is there to show a window in (an X or Wayland display is named).
bool graphicaldisplayavailable();

/// The presenter for `mode`. Automatic tries a window where a graphical display is available,
/// then the terminal where standard output is one that understands escape sequences
/// (`outputisterminal`: not TERM=dumb), then none.
std::unique_ptr<Presenter> makepresenter(DisplayMode mode, Keyboard& keyboard, bool outputisterminal);

}  // namespace mt
