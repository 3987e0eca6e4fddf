#include "present/terminalview/terminalpresenter.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <type_traits>
#include <vector>

#include "present/modulepresenter.h"
#include "tty/terminalmodes.h"

extern char** environ;

namespace mt {
namespace {

// How often the terminal's size is looked at while waiting, in milliseconds.
constexpr int resizepollms = 200;

constexpr std::string_view enterscreen = "\x1b[?1049h\x1b[?25l\x1b[0m\x1b[40m\x1b[H\x1b[2J";
// Also what a signal writes on its way out, so it must stay short and complete in itself.
constexpr std::string_view leavescreen = "\x1b[0m\x1b[?25h\x1b[?1049l";
constexpr std::string_view clearscreen = "\x1b[H\x1b[2J";
// kitty keeps images apart from the text; they are deleted explicitly.
constexpr std::string_view deletekittyimages = "\x1b_Ga=d\x1b\\";

std::vector<std::string> environment() {
  std::vector<std::string> entries;
  for (char** entry = environ; entry && *entry; ++entry) entries.emplace_back(*entry);
  return entries;
}

}  // namespace

void TerminalPresenter::send(std::string_view bytes) const {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(out_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // a terminal that is gone shows nothing; the console reports the output
    done += static_cast<std::size_t>(n);
  }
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
  if (picture_->graphics() == TerminalGraphics::kitty) bytes += deletekittyimages;
  bytes += leavescreen;
  bytes += clearscreen;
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
