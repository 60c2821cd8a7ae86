# Fonts and icons are npm packages, pinned by package-lock.json. Only those in use are copied into the build's assets:
# the two fonts as `fonts/<name>`, and each entry of assets/theme/icons.json as `icons/<name>`.

set(modules "${PROJECT_SOURCE_DIR}/node_modules")
set(lock "${PROJECT_SOURCE_DIR}/package-lock.json")
set(icon_table "${PROJECT_SOURCE_DIR}/assets/theme/icons.json")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${lock}" "${icon_table}")

if("${lock}" IS_NEWER_THAN "${modules}/.package-lock.json")
  find_program(NPM npm REQUIRED)
  execute_process(COMMAND "${NPM}" ci --no-audit --no-fund --ignore-scripts
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()

file(REMOVE_RECURSE "${ZOVAVOD_ASSETS}/fonts" "${ZOVAVOD_ASSETS}/icons")
file(MAKE_DIRECTORY "${ZOVAVOD_ASSETS}/fonts" "${ZOVAVOD_ASSETS}/icons")

file(COPY_FILE "${modules}/@fontsource/lilita-one/files/lilita-one-latin-400-normal.woff"
  "${ZOVAVOD_ASSETS}/fonts/display.woff")
file(COPY_FILE "${modules}/@fontsource/nunito/files/nunito-latin-800-normal.woff" "${ZOVAVOD_ASSETS}/fonts/body.woff")

file(READ "${icon_table}" icons)
string(JSON icon_count LENGTH "${icons}")
math(EXPR last_icon "${icon_count} - 1")
foreach(index RANGE ${last_icon})
  string(JSON name MEMBER "${icons}" ${index})
  string(JSON code_points GET "${icons}" "${name}")
  file(COPY_FILE "${modules}/@lobehub/fluent-emoji-3d/assets/${code_points}.webp" "${ZOVAVOD_ASSETS}/icons/${name}.webp")
endforeach()
