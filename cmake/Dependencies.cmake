# Every library comes from the system; scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer libjpeg libpng libwebp glesv2 freetype2 harfbuzz libzip libcrypto libcurl)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui stb freetype2)

# SDL2_mixer asks for feature macros that the compiler already sets, to other values, in the precompiled header.
get_target_property(options PkgConfig::Platform INTERFACE_COMPILE_OPTIONS)
list(FILTER options EXCLUDE REGEX "^-D_.*SOURCE")
set_target_properties(PkgConfig::Platform PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")

# These are opened at their first use rather than when the game starts, so that its first frame waits neither for them
# nor for all that they bring along (engine/host/shared_library.hpp). Each is named by its ABI's file name.
set(LATE_LIBRARIES curl zip crypto SDL2_mixer)
get_target_property(libraries PkgConfig::Platform INTERFACE_LINK_LIBRARIES)
set(LATE_LIBRARY_NAMES)
foreach(late ${LATE_LIBRARIES})
  set(path ${libraries})
  list(FILTER path INCLUDE REGEX "/lib${late}\\.so$")
  list(FILTER libraries EXCLUDE REGEX "/lib${late}\\.so$")
  if(NOT path)
    message(FATAL_ERROR "lib${late}.so is not among the libraries that pkg-config gives")
  endif()
  file(REAL_PATH "${path}" file)
  get_filename_component(file "${file}" NAME)
  if(NOT file MATCHES "^(lib${late}[-.0-9]*\\.so\\.[0-9]+)")
    message(FATAL_ERROR "${path}: no version in its file name, ${file}")
  endif()
  string(TOUPPER "${late}" macro)
  list(APPEND LATE_LIBRARY_NAMES "KELVANE_LIBRARY_${macro}=\"${CMAKE_MATCH_1}\"")
endforeach()
set_target_properties(PkgConfig::Platform PROPERTIES INTERFACE_LINK_LIBRARIES "${libraries};${CMAKE_DL_LIBS}")
