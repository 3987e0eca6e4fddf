// The graphics screen in the terminal itself: the alternate screen with the diagram drawn on
// it, redrawn when the terminal changes size and when the program continues after a stop; a
// key from the keyboard answers the wait. Leaving it returns to the main screen, blank, with
// the cursor shown.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tty/keyboard.h"
#include "raster/presenter.h"
#include "tty/surroundings.h"
#include "present/terminal_view/terminal_picture.h"
#include "present/terminal_view/terminal_report.h"

namespace mt {

class TerminalPresenter : public Presenter {
 public:
  /// Draws on descriptor `out`, which must be a terminal that takes escape sequences.
  TerminalPresenter(Keyboard& keyboard, const Surroundings& around, int out = 1)
      : keyboard_(keyboard), around_(around), out_(out) {}
  ~TerminalPresenter() override { close(); }
  TerminalPresenter(const TerminalPresenter&) = delete;
  TerminalPresenter& operator=(const TerminalPresenter&) = delete;

  /// Enters the alternate screen, black, cursor hidden, and asks the terminal whether it takes
  /// sixels. Fails when the output is no terminal.
  bool open(std::string& reason) override;
  KeyCodes show_and_wait(const Framebuffer& screen) override;
  /// Back to the main screen, cleared, cursor shown. Does nothing when not open.
  void close() override;

 private:
  /// What the terminal answers to `question` (device attributes are asked after it).
  TerminalReport ask(std::string_view question);
  /// The terminal of `size`, its pixels asked of it where the system does not know them and
  /// an image needs them.
  TerminalGeometry measure(const TerminalSize& size);
  void send(std::string_view bytes) const;

  Keyboard& keyboard_;
  const Surroundings& around_;
  int out_;
  bool open_ = false;
  std::unique_ptr<TerminalPicture> picture_;
};

}  // namespace mt
