#include "display/presenters.h"

#include "display/autopresenter.h"
#include "display/terminalpresenter.h"
#include "display/windowpresenter.h"

namespace mt {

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
    case DisplayMode::window: return std::make_unique<WindowPresenter>(keyboard);
    case DisplayMode::terminal:
      return std::make_unique<TerminalPresenter>(keyboard, outputisterminal);
    case DisplayMode::none: return std::make_unique<NonePresenter>(keyboard);
    case DisplayMode::automatic: break;
  }
  // Only candidates that can work here: SDL is not even started without a desktop session.
  std::vector<std::unique_ptr<Presenter>> candidates;
  if (graphicaldisplayavailable())
    candidates.push_back(std::make_unique<WindowPresenter>(keyboard));
  if (outputisterminal)
    candidates.push_back(std::make_unique<TerminalPresenter>(keyboard, outputisterminal));
  candidates.push_back(std::make_unique<NonePresenter>(keyboard));
  return std::make_unique<AutoPresenter>(std::move(candidates));
}

}  // namespace mt
