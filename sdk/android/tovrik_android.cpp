#include "sdk/android/tovrik_android.hpp"

namespace Kelvane::Tovrik {

std::unique_ptr<TovrikPlatformAPI> MakeTovrikAndroid() { return nullptr; }

}  // namespace Kelvane::Tovrik
