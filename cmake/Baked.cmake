# What the game would work out at its start, worked out by the build instead: the distance fields of the fonts'
# glyphs, as `fonts/<name>.fields` beside each font, and the SVG sprites decoded, as `baked/sprites/<name>.pixels`.
# Each is a cache that the game checks against its source and does without.

set(baked)
foreach(font display body)
  set(fields "${ZOVAVOD_ASSETS}/fonts/${font}.fields")
  add_custom_command(
    OUTPUT "${fields}"
    COMMAND zovavod-bake fields "${ZOVAVOD_ASSETS}/fonts/${font}.woff" "${fields}"
    DEPENDS zovavod-bake "${ZOVAVOD_ASSETS}/fonts/${font}.woff" "${lock}"
    COMMENT "Working out the glyphs of ${font}")
  list(APPEND baked "${fields}")
endforeach()

file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/assets"
  "${PROJECT_SOURCE_DIR}/assets/sprites/*.svg")
foreach(picture IN LISTS pictures)
  string(REGEX REPLACE "\\.svg$" ".pixels" pixels "${ZOVAVOD_ASSETS}/baked/${picture}")
  add_custom_command(
    OUTPUT "${pixels}"
    COMMAND zovavod-bake picture "${PROJECT_SOURCE_DIR}/assets/${picture}" "${pixels}"
    DEPENDS zovavod-bake "${PROJECT_SOURCE_DIR}/assets/${picture}"
    COMMENT "Decoding ${picture}")
  list(APPEND baked "${pixels}")
endforeach()

add_custom_target(baked_assets ALL DEPENDS ${baked})
add_dependencies(zovavod baked_assets)
add_dependencies(zovavod-drive baked_assets)
