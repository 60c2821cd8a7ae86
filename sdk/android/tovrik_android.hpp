#pragma once

#include <memory>

#include "sdk/tovrik_platform_api.hpp"

namespace Kelvane::Tovrik {

/// The SDK over the Android plugin, or null where the device has none.
std::unique_ptr<TovrikPlatformAPI> MakeTovrikAndroid();

}  // namespace Kelvane::Tovrik
