#include "present/terminal_view/terminal_picture.h"

#include <chafa.h>

#include "export/export.h"
#include "present/terminal_view/png_images.h"
#include "present/terminal_view/sixel_image.h"
#include "present/terminal_view/symbol_picture.h"
#include "tty/escapes.h"

namespace mt {

TerminalPicture::TerminalPicture(const std::vector<std::string>& environment, bool utf8)
    : utf8_(utf8) {
  std::vector<gchar*> envp;
  envp.reserve(environment.size() + 1);
  for (const std::string& entry : environment) envp.push_back(const_cast<gchar*>(entry.c_str()));
  envp.push_back(nullptr);
  info_ = chafa_term_db_detect(chafa_term_db_get_default(), envp.data());
  // Preference: kitty and iTerm images are exact; sixels come next; symbols everywhere.
  if (chafa_term_info_have_seq(info_, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1))
    graphics_ = TerminalGraphics::kitty;
  else if (chafa_term_info_have_seq(info_, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE))
    graphics_ = TerminalGraphics::iterm;
  else if (chafa_term_info_have_seq(info_, CHAFA_TERM_SEQ_BEGIN_SIXELS))
    graphics_ = TerminalGraphics::sixels;
}

TerminalPicture::~TerminalPicture() { chafa_term_info_unref(info_); }

void TerminalPicture::take_sixels(ImageLimit limit) {
  if (graphics_ == TerminalGraphics::symbols) graphics_ = TerminalGraphics::sixels;
  if (graphics_ == TerminalGraphics::sixels) limit_ = limit;
}

std::string TerminalPicture::image(const Framebuffer& screen, const ImagePlace& place) const {
  const int width = screen_width * place.scale, height = screen_height * place.scale;
  switch (graphics_) {
    case TerminalGraphics::sixels: return sixel_image(screen, place.scale);
    case TerminalGraphics::kitty: return kitty_image(png_bytes(screen, place.scale));
    case TerminalGraphics::iterm: return iterm_image(png_bytes(screen, place.scale), width, height);
    case TerminalGraphics::symbols: break;
  }
  return "";
}

std::string TerminalPicture::draw(const Framebuffer& screen,
                                  const TerminalGeometry& terminal) const {
  // Black everywhere first (the terminal's erase takes the current background).
  std::string out = std::string(escapes::reset_colours) + std::string(escapes::black_background) +
                    std::string(escapes::clear);
  // kitty keeps an image until it is deleted, even over a cleared screen.
  if (graphics_ == TerminalGraphics::kitty) out += escapes::delete_kitty_images;
  const auto place = graphics_ == TerminalGraphics::symbols
                         ? std::nullopt
                         : place_image(terminal, limit_);
  if (place)
    out += escapes::cursor_to(place->left, place->top) + image(screen, *place);
  else
    out += symbol_picture(screen, terminal, info_, utf8_ ? SymbolSet::braille : SymbolSet::ascii);
  out += escapes::reset_colours;
  return out;
}

}  // namespace mt
