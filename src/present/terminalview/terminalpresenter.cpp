#include "present/terminalview/terminalpresenter.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <type_traits>
#include <vector>

#include "present/modulepresenter.h"
#include "tty/escapes.h"
#include "tty/streams.h"
#include "tty/terminalmodes.h"

extern char** environ;

namespace mt {
namespace {

// How often the terminal's size is looked at while waiting, in milliseconds.
constexpr int resizepollms = 200;

const std::string enterscreen = std::string(escapes::alternatescreen) +
                                std::string(escapes::hidecursor) +
                                std::string(escapes::resetcolours) +
                                std::string(escapes::blackbackground) + std::string(escapes::clear);
// Also what a signal writes on its way out, so it must stay short and complete in itself.
const std::string leavescreen = std::string(escapes::resetcolours) +
                                std::string(escapes::showcursor) + std::string(escapes::mainscreen);

std::vector<std::string> environment() {
  std::vector<std::string> entries;
  for (char** entry = environ; entry && *entry; ++entry) entries.emplace_back(*entry);
  return entries;
}

}  // namespace

void TerminalPresenter::send(std::string_view bytes) const {
  // A terminal that is gone shows nothing; the console reports the output.
  (void)writeall(out_, bytes);
}

TerminalGeometry TerminalPresenter::geometry() const {
  TerminalGeometry terminal;
  winsize size{};
  if (::ioctl(out_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    terminal.columns = size.ws_col;
    terminal.rows = size.ws_row;
    if (size.ws_xpixel > 0 && size.ws_ypixel > 0) {
      terminal.cellwidth = size.ws_xpixel / size.ws_col;
      terminal.cellheight = size.ws_ypixel / size.ws_row;
    }
  }
  return terminal;
}

bool TerminalPresenter::open(std::string& reason) {
  if (open_) return true;
  if (!around_.capableterminal() || !::isatty(out_)) {
    reason = "standard output is not a terminal";
    return false;
  }
  picture_ = std::make_unique<TerminalPicture>(environment());
  terminal::setundo(leavescreen);
  keyboard_.capture();  // keys typed now must not echo onto the picture
  send(enterscreen);
  open_ = true;
  return true;
}

KeyCodes TerminalPresenter::showandwait(const Framebuffer& screen) {
  if (!open_) return keyboard_.readkey();
  TerminalGeometry shown = geometry();
  send(picture_->draw(screen, shown));
  for (;;) {
    if (auto key = keyboard_.pollkey(resizepollms)) return *key;
    const TerminalGeometry now = geometry();
    if (now.columns != shown.columns || now.rows != shown.rows) {
      shown = now;
      send(picture_->draw(screen, shown));
    }
  }
}

void TerminalPresenter::close() {
  if (!open_) return;
  std::string bytes;
  if (picture_->graphics() == TerminalGraphics::kitty) bytes += escapes::deletekittyimages;
  bytes += leavescreen;
  bytes += escapes::clear;
  send(bytes);
  terminal::setundo("");
  open_ = false;
}

}  // namespace mt

// The module's entry point, found by name when the terminal picture is first opened.
extern "C" mt::Presenter* mccabethiele_terminalpresenter(mt::Keyboard& keyboard,
                                                         const mt::Surroundings& around) {
  return new mt::TerminalPresenter(keyboard, around);
}
static_assert(std::is_same_v<decltype(&mccabethiele_terminalpresenter), mt::PresenterFactory>);
