# Writes assets/BuildInfo.json, from which the game learns what kind of build it is.

if(ZOVAVOD_DEVELOPMENT)
  set(type Development)
  set(environment Staging)
else()
  set(type Release)
  set(environment Production)
endif()

function(ask_git result)
  execute_process(COMMAND git ${ARGN} WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(REGEX REPLACE "[\"\\\\]" "" answer "${answer}")
  set(${result} "${answer}" PARENT_SCOPE)
endfunction()
ask_git(branch rev-parse --abbrev-ref HEAD)
ask_git(commit rev-parse --short HEAD)
ask_git(number rev-list --count HEAD)
if(NOT number)
  set(number 0)
endif()

file(CONFIGURE OUTPUT "${ZOVAVOD_ASSETS}/BuildInfo.json" CONTENT [[
{
  "VERSION": "${PROJECT_VERSION}",
  "NUMBER": ${number},
  "BUILD_TYPE": "${type}",
  "ENVIRONMENT": "${environment}",
  "BRANCH": "${branch}",
  "COMMIT": "${commit}"
}
]])

set_property(SOURCE core/common/build_info.cpp APPEND PROPERTY COMPILE_DEFINITIONS ZOVAVOD_VERSION="${PROJECT_VERSION}")
set_property(SOURCE core/services/service.cpp core/app/bootstrapper.cpp APPEND
  PROPERTY COMPILE_DEFINITIONS ENABLE_CORE_LOGGING=$<BOOL:${ENABLE_CORE_LOGGING}>)
