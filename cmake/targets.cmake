# How a folder becomes a target. Sources are globbed, so adding a file needs no edit here.
set(KESTRUN_COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

function(kestrun_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of src/<name>. The other arguments go to target_link_libraries.
function(kestrun_layer name)
  kestrun_sources(sources src/${name})
  if(NOT sources)
    list(REMOVE_ITEM ARGN PUBLIC PRIVATE)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} ${ARGN})
  if(name STREQUAL engine)
    target_include_directories(engine PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(engine PRIVATE ${KESTRUN_COMMON_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM engine)
    # The layers above the engine do little arithmetic, and build in half the time this way.
    target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O1>)
  endif()
endfunction()

# A program of one folder. The other arguments are what it links.
function(kestrun_program name folder)
  kestrun_sources(sources ${folder})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM engine)
endfunction()
