/*
 * Classifies the screen from its size in pixels, density and aspect.
 */
#include "core/device/device_type.hpp"

#include "engine/host/screen.hpp"

namespace Kelvane::Core::DeviceTypeChecker {

float DeviceDiagonalSizeInInches() { return glm::length(Vec2(Screen::Size())) / Screen::Dpi(); }

float GetAspectRatio() { return std::max(Screen::Aspect(), 1 / Screen::Aspect()); }

// Both must hold: 7 inches at 20:9 has a ratio of about 2.2 and is no tablet.
bool IsTablet() { return DeviceDiagonalSizeInInches() > 6.5f && GetAspectRatio() < 2; }

}  // namespace Kelvane::Core::DeviceTypeChecker
