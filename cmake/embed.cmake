# Writes OUTPUT, a C++ source whose function FUNCTION (in namespace NAMESPACE, mt::thermo unless
# given) returns the bytes of INPUT, so that a data file of the repository is compiled in and needs no lookup at run time.
# Every byte is a \xHH escape; each line is a string literal of its own, so no escape runs on.
if(NOT NAMESPACE)
  set(NAMESPACE mt::thermo)
endif()
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" length)
set(body "")
set(offset 0)
while(offset LESS length)
  string(SUBSTRING "${hex}" ${offset} 64 chunk)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" chunk "${chunk}")
  string(APPEND body "      \"${chunk}\"\n")
  math(EXPR offset "${offset} + 64")
endwhile()
math(EXPR size "${length} / 2")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${name} when the program is built; edit that file, not this one.
#include <string_view>

namespace ${NAMESPACE} {

std::string_view ${FUNCTION}() {
  static constexpr char bytes[] =
${body}      \"\";
  return {bytes, ${size}};
}

}  // namespace ${NAMESPACE}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
