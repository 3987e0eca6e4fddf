// The explorer's request handler on any request: a method, a target (path and query) and a body
// (a posted table). It must answer every one with a status and never crash, hang or leak; the
// plot module is not loaded here, so plots answer 500, and everything before the drawing is fuzzed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "serve/api.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static constexpr const char* methods[] = {"GET", "POST", "HEAD", "PUT"};
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t line = rest.find('\n');
  mt::serve::ApiRequest request{methods[data[0] % 4], std::string(rest.substr(0, line)),
                                line == std::string_view::npos ? "" : std::string(rest.substr(line + 1)), ""};
  const mt::serve::ApiResponse response = mt::serve::answer(request);
  if (response.status < 200 || response.status > 599) __builtin_trap();
  return 0;
}
