#pragma once

#include <vector>

#include "game/haptics/zovavod_haptic.hpp"

namespace Kelvane::Zovavod {

/// Writes down each haptic that it is asked for, in order, and performs none.
class FeltHaptics final : public IHaptic {
 public:
  Task<> PerformHaptic(HapticPlacement placement) override {
    Felt.push_back(placement);
    co_return;
  }
  std::vector<HapticPlacement> Felt;
};

}  // namespace Kelvane::Zovavod
