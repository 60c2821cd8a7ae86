#pragma once

#include "game/data/levels/level_info.hpp"
#include "game/data/zovavod_pass/zovavod_pass_config.hpp"

namespace Kelvane::Zovavod {

/// How many horseshoes a won level brings.
namespace ZovavodPassExtension {

/// An event level counts as an event one, in space mode too; a timer level is hard.
int GetHorseshoeCount(bool isSpaceLeague, bool isMode, LevelType levelType, const ZovavodPassConfig& config);
/// The first entry of that mode and difficulty; 1 without one.
int GetHorseshoeCount(const ZovavodPassConfig& config, ZovavodPassHorseshoeAccrualMode mode,
                      ZovavodPassHorseshoeAccrualComplexity complexity);

}  // namespace ZovavodPassExtension

}  // namespace Kelvane::Zovavod
