#include "present/terminal_view/terminal_presenter.h"

#include <unistd.h>

#include <type_traits>
#include <vector>

#include "present/module_presenter.h"
#include "tty/escapes.h"
#include "tty/streams.h"
#include "tty/terminal_modes.h"

extern char** environ;

namespace mt {
namespace {

// How often the terminal's size is looked at while waiting, in milliseconds.
constexpr int resize_poll_ms = 200;
// How long a terminal has to answer a question, in milliseconds. Terminals answer at once; one
// that does not costs this each time it is asked, and an answer later than this is dropped,
// never taken for a key.
constexpr int answer_wait_ms = 300;

const std::string enter_screen = std::string(escapes::alternate_screen) +
                                std::string(escapes::hide_cursor) +
                                std::string(escapes::reset_colours) +
                                std::string(escapes::black_background) + std::string(escapes::clear);
// Also what a signal writes on its way out, so it must stay short and complete in itself.
const std::string leave_screen = std::string(escapes::reset_colours) +
                                std::string(escapes::show_cursor) + std::string(escapes::main_screen);

std::vector<std::string> environment() {
  std::vector<std::string> entries;
  for (char** entry = environ; entry && *entry; ++entry) entries.emplace_back(*entry);
  return entries;
}

}  // namespace

void TerminalPresenter::send(std::string_view bytes) const {
  // A terminal that is gone shows nothing; the console reports the output.
  (void)write_all(out_, bytes);
}

TerminalReport TerminalPresenter::ask(std::string_view question) {
  const auto answers =
      keyboard_.ask(std::string(question) + std::string(escapes::ask_device_attributes), answer_wait_ms);
  return read_report(answers.value_or(""));
}

TerminalGeometry TerminalPresenter::measure(const TerminalSize& size) {
  TerminalGeometry terminal;
  if (size.columns <= 0 || size.rows <= 0) return terminal;
  terminal.columns = size.columns;
  terminal.rows = size.rows;
  int width = size.width, height = size.height;
  if ((width <= 0 || height <= 0) && picture_->graphics() != TerminalGraphics::symbols) {
    const TerminalReport told = ask(escapes::ask_text_area);
    width = told.width;
    height = told.height;
  }
  if (width > 0 && height > 0) {
    terminal.cell_width = width / size.columns;
    terminal.cell_height = height / size.rows;
  }
  return terminal;
}

bool TerminalPresenter::open(std::string& reason) {
  if (open_) return true;
  if (!around_.capable_terminal() || !::isatty(out_)) {
    reason = "standard output is not a terminal";
    return false;
  }
  picture_ = std::make_unique<TerminalPicture>(environment(), around_.utf8);
  terminal::set_undo(leave_screen);
  keyboard_.capture();  // keys typed now must not echo onto the picture
  send(enter_screen);
  // TERM names few of the terminals that take sixels (xterm does so only as a VT340), and
  // none says how large an image it takes: the terminal itself is asked, on the alternate
  // screen, where a question it misreads cannot spoil the user's text.
  const TerminalGraphics named = picture_->graphics();
  if (named == TerminalGraphics::symbols || named == TerminalGraphics::sixels) {
    const TerminalReport told = ask(escapes::ask_sixel_geometry);
    if (told.sixels) picture_->take_sixels(told.sixel_limit);
  }
  open_ = true;
  return true;
}

KeyCodes TerminalPresenter::show_and_wait(const Framebuffer& screen) {
  if (!open_) return keyboard_.read_key();
  TerminalSize shown;
  for (bool first = true;; first = false) {
    // A stop left the alternate screen (and the terminal may have changed meanwhile).
    const bool continued = terminal::continued_since_last_check();
    const TerminalSize now = terminal_size(out_);
    if (first || continued || now != shown) {
      shown = now;
      send((continued ? enter_screen : std::string()) + picture_->draw(screen, measure(now)));
    }
    if (auto key = keyboard_.poll_key(resize_poll_ms)) return *key;
  }
}

void TerminalPresenter::close() {
  if (!open_) return;
  std::string bytes;
  if (picture_->graphics() == TerminalGraphics::kitty) bytes += escapes::delete_kitty_images;
  bytes += leave_screen;
  bytes += escapes::clear;
  send(bytes);
  terminal::set_undo("");
  open_ = false;
}

}  // namespace mt

// The module's entry point, found by name when the terminal picture is first opened.
extern "C" mt::Presenter* mccabe_thiele_terminal_presenter(mt::Keyboard& keyboard,
                                                         const mt::Surroundings& around) {
  return new mt::TerminalPresenter(keyboard, around);
}
static_assert(std::is_same_v<decltype(&mccabe_thiele_terminal_presenter), mt::PresenterFactory>);
