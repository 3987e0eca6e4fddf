#include "present/terminal_view/png_images.h"

#include <glib.h>

#include "tty/escapes.h"

namespace mt {
namespace {

// kitty takes a payload in chunks of at most this many base64 bytes.
constexpr std::size_t kitty_chunk = 4096;

std::string base64(std::string_view bytes) {
  gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string out(encoded);
  g_free(encoded);
  return out;
}

}  // namespace

std::string kitty_image(std::string_view png) {
  const std::string payload = base64(png);
  std::string out;
  for (std::size_t at = 0; at < payload.size(); at += kitty_chunk) {
    const bool more = at + kitty_chunk < payload.size();
    // The first chunk says what it is: transmit and show (a=T) a PNG (f=100), no answer
    // (q=2, it would arrive among the keys), the cursor left in place (C=1).
    std::string keys = at == 0 ? "a=T,f=100,q=2,C=1," : "";
    keys += more ? "m=1" : "m=0";
    out += escapes::kitty_graphics(keys, std::string_view(payload).substr(at, kitty_chunk));
  }
  return out;
}

std::string iterm_image(std::string_view png, int width, int height) {
  return escapes::iterm_file("inline=1;size=" + std::to_string(png.size()) +
                                ";width=" + std::to_string(width) + "px;height=" +
                                std::to_string(height) + "px;preserveAspectRatio=1",
                            base64(png));
}

}  // namespace mt
