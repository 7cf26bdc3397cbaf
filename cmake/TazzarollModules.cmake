# A module is one static library made of every source under its folders. It only
# comes into being once its folders hold code, so empty layers cost nothing.
set(TAZZAROLL_MODULES "" CACHE INTERNAL "")

set(TAZZAROLL_WARNINGS -Wall -Wextra)

function(tazzaroll_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TAZZAROLL_WARNINGS} ${TAZZAROLL_FUZZ_OPTIONS})
  set(deps "")
  # Our own layers may not exist yet; every other dependency must.
  foreach(dep IN LISTS M_DEPS)
    if(TARGET ${dep} OR NOT dep MATCHES "^tazzaroll_")
      list(APPEND deps ${dep})
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC ${deps})
  set(TAZZAROLL_MODULES ${TAZZAROLL_MODULES} ${name} CACHE INTERNAL "")
endfunction()
