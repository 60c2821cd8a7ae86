#pragma once

#include "engine/base/disposable.hpp"

namespace Kelvane::Core {

class CommonProfile;

namespace AudioUtility {

/// Mutes music and sounds for as long as any such hold lasts, as under a full-screen ad. The last release puts back the
/// settings that the first hold found.
Disposable DisableAudio(CommonProfile& profile);

}  // namespace AudioUtility
}  // namespace Kelvane::Core
