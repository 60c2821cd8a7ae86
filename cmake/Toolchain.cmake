# The compiler, its flags, and what keeps builds quick: mold, ccache and a precompiled header.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR
    "Zovavod needs clang 19 or newer, not ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} "
    "(g++ 12 destroys the temporaries of a co_await expression twice). Run ./play, or use a preset.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-field-initializers -Wimplicit-fallthrough)
# libstdc++ 12 calls a function that it has deprecated from std::stable_sort, and clang 19 blames the caller.
add_compile_options(-Wno-deprecated-declarations)
# A fused multiply-add rounds differently, and the same seed must give the same run on every processor.
add_compile_options(-ffp-contract=off)
add_compile_definitions(ZOVAVOD_DEVELOPMENT=$<BOOL:${ZOVAVOD_DEVELOPMENT}>)
add_link_options(-pthread -fuse-ld=mold)

if(ZOVAVOD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ZOVAVOD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${PROJECT_SOURCE_DIR}/cmake/cached-compile" "${PROJECT_SOURCE_DIR}")
  add_compile_options(-fdebug-compilation-dir=.)
endif()

# Declares a precompiled header of third-party includes, for other targets to reuse.
function(zovavod_precompiled_header name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(ZOVAVOD_COMMON_HEADERS
  <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
  <numeric> <optional> <random> <ranges> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)
zovavod_precompiled_header(common_headers ${ZOVAVOD_COMMON_HEADERS})
