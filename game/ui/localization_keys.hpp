/*
 * Maps a booster to the localization key of its name, which the caller still has to translate.
 */
#pragma once

#include "game/data/rewards/bonus_type.hpp"

namespace Kelvane::Zovavod::LocalizationKeys {

constexpr const char* GetBoosterName(BonusType booster) {
  switch (booster) {
    case BonusType::Hint:
      return "booster.hint.zovavod";
    case BonusType::Shuffle:
      return "booster.shuffle.zovavod";
    case BonusType::Revive:
      return "booster.revive.zovavod";
    case BonusType::AdditionalCell:
      return "booster.cell.zovavod";
    case BonusType::NightLamp:
      return "booster.lamp.zovavod";
    case BonusType::TimerClock:
      return "booster.ticker.zovavod";
    // Any other bonus type gets this plain text instead of a key, so the result is never null.
    default:
      return "No such booster here";
  }
}

}  // namespace Kelvane::Zovavod::LocalizationKeys
