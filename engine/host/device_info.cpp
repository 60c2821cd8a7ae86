/*
 * Starts from the struct's defaults and overwrites them with what uname and SDL report, so a
 * failed uname or locale query leaves its defaults standing.
 */
#include "engine/host/device_info.hpp"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

namespace Kelvane {

DeviceInfo DeviceInfo::Detect() {
  DeviceInfo device;
  if (utsname system; uname(&system) == 0) {
    device.Model = fmt::format("Desktop {}", system.machine);
    device.OperatingSystem = fmt::format("{} {}", system.sysname, system.release);
  }
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // Only the first, most preferred locale counts; a missing country clears the default.
    if (locales->language && SDL_strlen(locales->language) > 1) device.Language = locales->language;
    device.Country = locales->country ? locales->country : "";
    SDL_free(locales);
  }
  device.MemoryMegabytes = SDL_GetSystemRAM();
  device.ProcessorCount = SDL_GetCPUCount();
  return device;
}

}  // namespace Kelvane
