#include "present/window/xerrors.h"

#include <X11/Xlib.h>

namespace mt {
namespace {

// The handler is one per process, as Xlib's is: the guards only count who still needs it.
int guards = 0;
XErrorHandler previous = nullptr;

int letgo(Display*, XErrorEvent*) { return 0; }

}  // namespace

XErrorGuard::XErrorGuard() {
  if (guards++ == 0) previous = XSetErrorHandler(letgo);
}

XErrorGuard::~XErrorGuard() {
  if (--guards == 0) XSetErrorHandler(previous);
}

}  // namespace mt
