#pragma once

#include <map>
#include <string>

#include "engine/base/math.hpp"
#include "engine/describe/type_fwd.hpp"
#include "game/data/rewards/bonus_type.hpp"

namespace Kelvane::Zovavod {

/// What the refill popups and the booster promos show of each booster, as a document (`offers/boosters_setup`): its
/// animated header, where that header stands, and its icon.
class BoostersSetup {
 public:
  static void Describe(Type<BoostersSetup>& type);

  /// The address of the header's animation set. Throws for a booster that has none.
  const std::string& GetAnimation(BonusType bonusType) const;
  /// False, with (0, 0), for a booster without an offset.
  bool GetAnimationOffset(BonusType bonusType, Vec2& offset) const;
  /// The icon's sprite. Throws for a booster that has none.
  const std::string& GetIcon(BonusType bonusType) const;

  bool HasBooster(BonusType bonusType) const { return _headers.contains(bonusType) && _images.contains(bonusType); }

 private:
  std::map<BonusType, std::string> _headers;
  std::map<BonusType, Vec2> _headersOffsets;
  std::map<BonusType, std::string> _images;
};

}  // namespace Kelvane::Zovavod
