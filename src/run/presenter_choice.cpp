#include "run/presenter_choice.h"

#include "present/nonepresenter.h"
#include "present/presenterfactory.h"

namespace mt {

std::unique_ptr<Presenter> make_presenter(DisplayMode mode, Keyboard& keyboard,
                                         const Surroundings& around, ByteSink& notices) {
  switch (mode) {
    case DisplayMode::window: return makewindowpresenter(keyboard, around);
    case DisplayMode::terminal: return maketerminalpresenter(keyboard, around);
    case DisplayMode::none: return std::make_unique<NonePresenter>(keyboard);
    case DisplayMode::automatic: break;
  }
  return makeautomaticpresenter(keyboard, around, notices);
}

}  // namespace mt
