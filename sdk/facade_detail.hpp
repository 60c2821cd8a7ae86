#pragma once

#include <string_view>

#include "sdk/tovrik_platform_api.hpp"

namespace Kelvane::Tovrik {
class ICreativeStorage;
}

namespace Kelvane::Tovrik::Detail {

// What the facade's groups share with it, and nobody else.

/// The platform, or `TovrikNotInitializedException` naming the operation.
TovrikPlatformAPI& Guarded(std::string_view operation);

/// `TovrikManager::Storage`, for the overlay.
ICreativeStorage& CreativeStorage();

/// Forget a group's state and its subscriptions to the platform, before the platform goes.
void ResetFeatures();
void ResetLto();
void ResetStorage();

}  // namespace Kelvane::Tovrik::Detail
