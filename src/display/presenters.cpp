#include "display/presenters.h"

namespace mt {

std::optional<DisplayMode> parsedisplaymode(std::string_view name) {
  if (name == "auto") return DisplayMode::automatic;
  if (name == "window") return DisplayMode::window;
  if (name == "terminal") return DisplayMode::terminal;
  if (name == "none") return DisplayMode::none;
  return std::nullopt;
}

std::unique_ptr<Presenter> makepresenter(DisplayMode /*mode*/, Keyboard& keyboard,
                                         bool /*outputisterminal*/) {
  // The window and terminal presenters are not built yet: every mode shows nothing for now.
  return std::make_unique<NonePresenter>(keyboard);
}

}  // namespace mt
