# Writes OUTPUT, a C++ source (in namespace NAMESPACE, mt::thermo unless given) that holds the
# bytes of data files of the repository, so that they are compiled in and need no lookup at run
# time. With INPUT, its function FUNCTION() returns the bytes of that file; with INPUTS (paths
# separated by |), FUNCTION(name) returns those of the file so named, and nothing for any other.
# Every byte is a \xHH escape; each line is a string literal of its own, so no escape runs on.
if(NOT NAMESPACE)
  set(NAMESPACE mt::thermo)
endif()

# Sets `body` to the string literal lines of the bytes of `path`, and `size` to their count.
function(literal path)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" length)
  set(lines "")
  set(offset 0)
  while(offset LESS length)
    string(SUBSTRING "${hex}" ${offset} 64 chunk)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" chunk "${chunk}")
    string(APPEND lines "      \"${chunk}\"\n")
    math(EXPR offset "${offset} + 64")
  endwhile()
  math(EXPR bytes "${length} / 2")
  set(body "${lines}" PARENT_SCOPE)
  set(size ${bytes} PARENT_SCOPE)
endfunction()

if(INPUT)
  literal("${INPUT}")
  get_filename_component(name "${INPUT}" NAME)
  set(functions "std::string_view ${FUNCTION}() {
  static constexpr char bytes[] =
${body}      \"\";
  return {bytes, ${size}};
}")
else()
  string(REPLACE "|" ";" inputs "${INPUTS}")
  set(cases "")
  set(names "")
  foreach(path IN LISTS inputs)
    literal("${path}")
    get_filename_component(file "${path}" NAME)
    list(APPEND names ${file})
    string(APPEND cases "  if (name == \"${file}\") {
    static constexpr char bytes[] =
${body}        \"\";
    return {bytes, ${size}};
  }
")
  endforeach()
  list(JOIN names ", " name)
  set(functions "std::string_view ${FUNCTION}(std::string_view name) {
${cases}  return {};
}")
endif()

file(WRITE "${OUTPUT}.tmp"
"// Generated from ${name} when the program is built; edit that file, not this one.
#include <string_view>

namespace ${NAMESPACE} {

${functions}

}  // namespace ${NAMESPACE}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
