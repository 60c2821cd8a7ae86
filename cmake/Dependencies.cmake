# Every library comes from the system; scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer glesv2 freetype2 harfbuzz libzip libcrypto libcurl)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui stb freetype2)

# SDL2_mixer asks for feature macros that the compiler already sets, to other values, in the precompiled header.
get_target_property(options PkgConfig::Platform INTERFACE_COMPILE_OPTIONS)
list(FILTER options EXCLUDE REGEX "^-D_.*SOURCE")
set_target_properties(PkgConfig::Platform PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")
