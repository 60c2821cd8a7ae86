# zovavod_layer(name FOLDER folder [USES targets...] [WRAPS targets...])
#
# A static library of every source under the folder. USES are seen by whoever uses the layer; WRAPS stay inside it.
function(zovavod_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "FOLDER" "USES;WRAPS")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${LAYER_FOLDER}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${LAYER_USES})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_WRAPS})
  target_precompile_headers(${name} REUSE_FROM common_headers)
  set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()

# zovavod_program(name MAIN file USES targets...)
function(zovavod_program name)
  cmake_parse_arguments(PARSE_ARGV 1 PROGRAM "" "MAIN" "USES")
  add_executable(${name} "${PROGRAM_MAIN}")
  target_link_libraries(${name} PRIVATE ${PROGRAM_USES} CLI11::CLI11)
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# zovavod_bindable_types(layer FUNCTION name DECLARED_IN header SEES folders... LISTS folders...)
#
# In a Development build, gives the layer a source that defines the function: it adds every concrete class of the
# LISTS folders that derives from `Service`, `ProfileSection` or `ConfigSection`, as the headers of the SEES folders
# tell, to the binding check of an editor run. A new class is listed at the next build.
function(zovavod_bindable_types layer)
  if(NOT ZOVAVOD_DEVELOPMENT)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 TYPES "" "FUNCTION;DECLARED_IN" "SEES;LISTS")
  set(headers)
  foreach(folder IN LISTS TYPES_SEES)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.hpp")
    list(APPEND headers ${found})
  endforeach()
  set(scanner "${PROJECT_SOURCE_DIR}/cmake/bindable-types")
  set(output "${PROJECT_BINARY_DIR}/bindable_types/${layer}.cpp")
  # Written only when a header comes or goes, which then scans again: a header that has gone leaves nothing newer than
  # the source behind.
  list(JOIN headers "\n" header_list)
  set(headers_file "${PROJECT_BINARY_DIR}/bindable_types/${layer}.headers")
  file(CONFIGURE OUTPUT "${headers_file}" CONTENT "${header_list}\n")
  # The source is rewritten only when the list changes: a header edited otherwise costs a scan, and a compile of the
  # source only when it includes that header.
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${scanner}" --root "${PROJECT_SOURCE_DIR}" --output "${output}" --function "${TYPES_FUNCTION}"
            --declared-in "${TYPES_DECLARED_IN}" --sees ${TYPES_SEES} --lists ${TYPES_LISTS}
    DEPENDS "${scanner}" "${headers_file}" ${headers}
    COMMENT "Listing the classes that ${layer} must bind")
  target_sources(${layer} PRIVATE "${output}")
endfunction()
