/*
 * Hands the level's result to the module's token, with the tips tag fetched at that moment, not at
 * construction.
 */
#include "game/core_game/rules/level_exit.hpp"

#include "game/navigation/tips_tag_provider.hpp"

namespace Kelvane::Zovavod {

LevelExit::LevelExit(ZovavodToken& token, TokenArgs& args, TipsTagProvider& tips)
    : _token(token), _args(args), _tips(tips) {}

void LevelExit::Finish(ZovavodResult result) const { _token.Finish(std::move(result), _tips.GetTipsTag()); }

}  // namespace Kelvane::Zovavod
