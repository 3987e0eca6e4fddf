// The presenter that shows nothing: pipelines, tests and export-only runs. Its key wait is the
// keyboard's, which returns at once when no person is at the terminal.
#pragma once

#include "raster/presenter.h"
#include "tty/keyboard.h"

namespace mt {

class NonePresenter : public Presenter {
 public:
  explicit NonePresenter(Keyboard& keyboard) : keyboard_(keyboard) {}
  bool open(std::string&) override { return true; }
  KeyCodes show_and_wait(const Framebuffer&) override { return keyboard_.read_key(); }
  void close() override {}

 private:
  Keyboard& keyboard_;
};

}  // namespace mt
