#pragma once

#include <cstdint>
#include <string>

#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Core {

/// A milestone: one vendor event when a counter of the player's reaches its value.
struct AttributionEvent {
  static void Describe(Type<AttributionEvent>& type);

  /// Under which its sending is recorded.
  std::string Id;
  /// Sent once, at exactly `DesiredValue`; otherwise at every new multiple of it.
  bool Unique = false;
  int32_t DesiredValue = 0;
  /// Only within a day of the first start.
  bool Day0 = false;
  /// Also the desktop's.
  std::string TokenAndroid;
  std::string TokenIOS;

  /// Empty on a platform without one.
  std::string GetToken() const;
  bool HasAnyToken() const { return !TokenAndroid.empty() || !TokenIOS.empty(); }
};

}  // namespace Kelvane::Core
