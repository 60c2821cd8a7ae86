#pragma once

#include "engine/host/host.hpp"

namespace Kelvane {

/// The app runs inside the engine's editor.
constexpr bool IsEditor(RuntimePlatform platform) { return platform == RuntimePlatform::Editor; }

}  // namespace Kelvane
