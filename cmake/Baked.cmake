# What the game would work out at its start, worked out by the build instead: the distance fields of the fonts'
# glyphs, as `fonts/<name>.fields` beside each font. Each is a cache that the game checks and does without.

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
add_custom_target(baked_assets ALL DEPENDS ${baked})
add_dependencies(zovavod baked_assets)
add_dependencies(zovavod-drive baked_assets)
