#include "present/window/x_errors.h"

#include <X11/Xlib.h>

namespace mt {
namespace {

// The handler is one per process, as Xlib's is: the guards only count who still needs it.
int guards = 0;
XErrorHandler previous = nullptr;

int let_go(Display*, XErrorEvent*) { return 0; }

}  // namespace

XErrorGuard::XErrorGuard() {
  if (guards++ == 0) previous = XSetErrorHandler(let_go);
}

XErrorGuard::~XErrorGuard() {
  if (--guards == 0) XSetErrorHandler(previous);
}

}  // namespace mt
