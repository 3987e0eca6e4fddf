// Makes each kind of presenter for the surroundings the program found: a desktop window, the
// terminal picture, or the automatic choice among them. The window and the terminal picture
// live in modules loaded only when they open.
#pragma once

#include <memory>

#include "raster/presenter.h"
#include "tty/keyboard.h"
#include "tty/streams.h"
#include "tty/surroundings.h"

namespace mt {

/// A desktop window; refuses to open without a graphical display.
std::unique_ptr<Presenter> make_window_presenter(Keyboard& keyboard, const Surroundings& around);
/// The diagram in the terminal; refuses to open where standard output is not a terminal.
std::unique_ptr<Presenter> make_terminal_presenter(Keyboard& keyboard, const Surroundings& around);
/// Where a person is at the terminal (standard input or output is one): a window where a
/// graphical display is available, then the terminal where standard output is one that
/// understands escape sequences. Else, or when those fail, nothing; why they failed goes to
/// `notices` (the error stream) in one line.
std::unique_ptr<Presenter> make_automatic_presenter(Keyboard& keyboard, const Surroundings& around,
                                                  ByteSink& notices);

}  // namespace mt
