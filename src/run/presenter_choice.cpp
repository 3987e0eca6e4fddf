#include "run/presenter_choice.h"

#include "present/none_presenter.h"
#include "present/presenter_factory.h"

namespace mt {

std::unique_ptr<Presenter> make_presenter(DisplayMode mode, Keyboard& keyboard,
                                         const Surroundings& around, ByteSink& notices) {
  switch (mode) {
    case DisplayMode::window: return make_window_presenter(keyboard, around);
    case DisplayMode::terminal: return make_terminal_presenter(keyboard, around);
    case DisplayMode::none: return std::make_unique<NonePresenter>(keyboard);
    case DisplayMode::automatic: break;
  }
  return make_automatic_presenter(keyboard, around, notices);
}

}  // namespace mt
