#include "display/presenters.h"

#include <cstdlib>

#include "display/autopresenter.h"
#include "display/presentermodule.h"

namespace mt {
namespace {

bool named(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

std::unique_ptr<Presenter> window(Keyboard& keyboard) {
  return std::make_unique<ModulePresenter>(
      "mccabe-thiele-window.so", "mccabethiele_windowpresenter", keyboard, false,
      graphicaldisplayavailable() ? "" : "no graphical display");
}

std::unique_ptr<Presenter> terminal(Keyboard& keyboard, bool outputisterminal) {
  return std::make_unique<ModulePresenter>(
      "mccabe-thiele-terminal.so", "mccabethiele_terminalpresenter", keyboard, outputisterminal,
      outputisterminal ? "" : "standard output is not a terminal that can show pictures");
}

}  // namespace

bool graphicaldisplayavailable() { return named("DISPLAY") || named("WAYLAND_DISPLAY"); }

std::optional<DisplayMode> parsedisplaymode(std::string_view name) {
  if (name == "auto") return DisplayMode::automatic;
  if (name == "window") return DisplayMode::window;
  if (name == "terminal") return DisplayMode::terminal;
  if (name == "none") return DisplayMode::none;
  return std::nullopt;
}

std::unique_ptr<Presenter> makepresenter(DisplayMode mode, Keyboard& keyboard,
                                         bool outputisterminal) {
  switch (mode) {
    case DisplayMode::window: return window(keyboard);
    case DisplayMode::terminal: return terminal(keyboard, outputisterminal);
    case DisplayMode::none: return std::make_unique<NonePresenter>(keyboard);
    case DisplayMode::automatic: break;
  }
  // Only candidates that can work here: SDL is not even started without a desktop session.
  std::vector<std::unique_ptr<Presenter>> candidates;
  if (graphicaldisplayavailable()) candidates.push_back(window(keyboard));
  if (outputisterminal) candidates.push_back(terminal(keyboard, outputisterminal));
  candidates.push_back(std::make_unique<NonePresenter>(keyboard));
  return std::make_unique<AutoPresenter>(std::move(candidates));
}

}  // namespace mt
