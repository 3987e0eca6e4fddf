// A presenter that lives in a module of its own beside the program, loaded only when it opens:
// the window and terminal-graphics libraries take longer to load than a whole headless run
// takes, so a run that shows nothing never loads them.
#pragma once

#include <memory>
#include <string>

#include "tty/keyboard.h"
#include "tty/surroundings.h"
#include "raster/presenter.h"

namespace mt {

/// What a module exports, under C linkage, to make its presenter.
using PresenterFactory = Presenter* (*)(Keyboard& keyboard, const Surroundings& around);

class ModulePresenter : public Presenter {
 public:
  /// `module` is the file name beside the program, `factory` the exported name. A non-empty
  /// `refusal` is a reason known beforehand why it cannot open: it then fails without loading.
  ModulePresenter(std::string module, std::string factory, Keyboard& keyboard,
                  const Surroundings& around, std::string refusal)
      : module_(std::move(module)), factory_(std::move(factory)), keyboard_(keyboard),
        around_(around), refusal_(std::move(refusal)) {}

  bool open(std::string& reason) override;
  /// The loaded presenter's wait; the keyboard's when the module did not load.
  KeyCodes show_and_wait(const Framebuffer& screen) override {
    return loaded_ ? loaded_->show_and_wait(screen) : keyboard_.read_key();
  }
  void close() override {
    if (loaded_) loaded_->close();
  }

 private:
  PresenterFactory find_factory(std::string& reason) const;

  std::string module_, factory_;
  Keyboard& keyboard_;
  const Surroundings& around_;
  std::string refusal_;
  std::unique_ptr<Presenter> loaded_;
};

}  // namespace mt
