// X errors on the window's display connections, kept from ending the run. Xlib's own handler
// ends the process on any error, and SDL's passes every error on to the handler it found; yet a
// window destroyed by someone else, or one that SDL's wake-up message names just as it closes,
// only makes requests fail that the run can do without.
#pragma once

namespace mt {

/// While one lives, a failed X request is let go instead of ending the process. Make it before
/// SDL's video starts, so that the handler SDL finds and passes errors on to is this one, and
/// let it go after the video has stopped, when SDL's connections are closed.
class XErrorGuard {
 public:
  XErrorGuard();
  ~XErrorGuard();
  XErrorGuard(const XErrorGuard&) = delete;
  XErrorGuard& operator=(const XErrorGuard&) = delete;
};

}  // namespace mt
