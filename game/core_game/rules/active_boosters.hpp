#pragma once

#include "engine/reactive/observable.hpp"
#include "game/data/rewards/bonus_type.hpp"

namespace Kelvane::Zovavod {

/// The boosters that the player has set going in this level, as the level's rules see them.
class IActiveBoosters {
 public:
  virtual ~IActiveBoosters() = default;

  /// Each booster as it is set going.
  virtual Observable<BonusType> BoosterActivated() const = 0;
  /// From its start until it is finished; the hint and the shuffle are finished from outside.
  virtual bool IsBoosterActive(BonusType type) const = 0;
};

}  // namespace Kelvane::Zovavod
