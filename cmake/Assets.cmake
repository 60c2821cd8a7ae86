# The programs read `assets/` beside themselves. Authored folders are linked there, so an edit needs no build; what
# the build makes (fonts and their glyphs' fields, icons, decoded sprites, level packs, the build record) is written
# next to the links.

set(ZOVAVOD_ASSETS "${PROJECT_BINARY_DIR}/assets")
file(MAKE_DIRECTORY "${ZOVAVOD_ASSETS}")

file(GLOB authored CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/assets" "${PROJECT_SOURCE_DIR}/assets/*")
foreach(entry IN LISTS authored)
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets/${entry}" "${ZOVAVOD_ASSETS}/${entry}" SYMBOLIC)
endforeach()
