#include "present/presenter_factory.h"

#include <vector>

#include "present/auto_presenter.h"
#include "present/module_presenter.h"
#include "present/none_presenter.h"

namespace mt {

std::unique_ptr<Presenter> make_window_presenter(Keyboard& keyboard, const Surroundings& around) {
  return std::make_unique<ModulePresenter>(
      "mccabe-thiele-window.so", "mccabe_thiele_window_presenter", keyboard, around,
      around.graphical_display() ? "" : "no graphical display");
}

std::unique_ptr<Presenter> make_terminal_presenter(Keyboard& keyboard, const Surroundings& around) {
  return std::make_unique<ModulePresenter>(
      "mccabe-thiele-terminal.so", "mccabe_thiele_terminal_presenter", keyboard, around,
      around.capable_terminal() ? "" : "standard output is not a terminal that can show pictures");
}

std::unique_ptr<Presenter> make_automatic_presenter(Keyboard& keyboard, const Surroundings& around,
                                                  ByteSink& notices) {
  // Only candidates that can work here: SDL is not even started without a desktop session, and
  // nothing is shown to a pipeline, whose key waits must not wait for anyone.
  std::vector<AutoPresenter::Candidate> candidates;
  if (around.interactive()) {
    if (around.graphical_display())
      candidates.push_back({"window", make_window_presenter(keyboard, around)});
    if (around.capable_terminal())
      candidates.push_back({"terminal picture", make_terminal_presenter(keyboard, around)});
  }
  return std::make_unique<AutoPresenter>(std::move(candidates),
                                         std::make_unique<NonePresenter>(keyboard), notices);
}

}  // namespace mt
