// Where the graphics screen is shown: a desktop window, the terminal, or nowhere. A presenter
// shows a finished framebuffer and answers the key wait while the graphics screen is open; it
// never draws. Abstract so the surface can be tested with a fake.
#pragma once

#include <string>

#include "raster/framebuffer.h"
#include "tty/keys.h"

namespace mt {

class Presenter {
 public:
  virtual ~Presenter() = default;
  /// Opens the graphics screen. On failure returns false and says why in `reason`
  /// ("no graphical display", ...), for the user to read on the error stream.
  virtual bool open(std::string& reason) = 0;
  /// Shows `screen` and waits for a key there. Not open (before `open`, after `close`, or when
  /// it failed), a presenter shows nothing and the wait is the keyboard's: a key at the
  /// terminal, or at once where there is none.
  virtual KeyCodes show_and_wait(const Framebuffer& screen) = 0;
  /// Leaves the graphics screen; the text screen is then blank.
  virtual void close() = 0;
};

}  // namespace mt
