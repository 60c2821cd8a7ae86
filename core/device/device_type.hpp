#pragma once

namespace Kelvane::Core::DeviceTypeChecker {

float DeviceDiagonalSizeInInches();
/// The longer side over the shorter.
float GetAspectRatio();
bool IsTablet();

}  // namespace Kelvane::Core::DeviceTypeChecker
