# Every library comes from the system; scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer glesv2 freetype2 harfbuzz libzip libcrypto libcurl)
