/*
 * Sorts a won level into a mode and a difficulty, then looks that pair up in the config's accrual
 * list.
 */
#include "game/data/zovavod_pass/zovavod_pass_extension.hpp"

#include <algorithm>

namespace Kelvane::Zovavod::ZovavodPassExtension {

int GetHorseshoeCount(bool isSpaceLeague, bool isMode, LevelType levelType, const ZovavodPassConfig& config) {
  using enum ZovavodPassHorseshoeAccrualMode;
  const ZovavodPassHorseshoeAccrualMode mode = isMode ? Event : isSpaceLeague ? Space : Meta;
  // There is no step down to the easier entry: a timer level in space mode asks for Space with
  // Hard, and a config that holds just Space with Default gives it 1.
  const auto complexity = levelType == LevelType::Timer ? ZovavodPassHorseshoeAccrualComplexity::Hard
                                                        : ZovavodPassHorseshoeAccrualComplexity::Default;
  return GetHorseshoeCount(config, mode, complexity);
}

int GetHorseshoeCount(const ZovavodPassConfig& config, ZovavodPassHorseshoeAccrualMode mode,
                      ZovavodPassHorseshoeAccrualComplexity complexity) {
  const auto& accrual = config.ZovavodPassHorseshoeAccrual;
  const auto found = std::ranges::find_if(accrual, [&](const ZovavodPassHorseshoeAccrualSetup& setup) {
    return setup.Mode == mode && setup.Difficulty == complexity;
  });
  // An entry that matches with a count of 0 returns 0, not the fallback.
  return found == accrual.end() ? 1 : found->HorseshoeCount;
}

}  // namespace Kelvane::Zovavod::ZovavodPassExtension
