#pragma once

#include <string>

namespace Kelvane {

/// Facts about the device that do not change while the app runs.
struct DeviceInfo {
  std::string PackageName = "com.kelvane.zovavod";
  std::string Model = "Desktop";
  std::string OperatingSystem = "Linux";
  /// ISO 639-1, in lower case.
  std::string Language = "en";
  /// ISO 3166-1, in upper case; empty when the user's locale names none.
  std::string Country = "US";
  int MemoryMegabytes = 4096;
  int ProcessorCount = 4;
  /// Of Android: 33 and later ask the player before the app may post notifications.
  int AndroidApiLevel = 34;

  /// What the operating system says. The defaults above are for runs that must be alike everywhere.
  static DeviceInfo Detect();
};

}  // namespace Kelvane
