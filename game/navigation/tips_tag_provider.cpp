/*
 * Picks a random loading tip tag from a range that widens with the player's level.
 */
#include "game/navigation/tips_tag_provider.hpp"

#include <array>
#include <span>

#include "game/data/levels/player_progress.hpp"

namespace Kelvane::Zovavod {
namespace {

// Order matters: below level 15 only the first four, Pair to Share, can be drawn; from 15 on, all
// ten.
constexpr std::array Tags{"Pair", "AddCell", "Sound",  "Share",       "Hint",
                          "Lamp", "Shuffle", "Ticker", "ZovavodPass", "Modes"};
constexpr size_t BeginnerTagCount = 4;
constexpr int LevelOfAllTags = 15;

}  // namespace

std::string TipsTagProvider::GetTipsTag() {
  const size_t count = _playerProgress.CurrentLevel() >= LevelOfAllTags ? Tags.size() : BeginnerTagCount;
  return _random.Pick(std::span(Tags).first(count));
}

}  // namespace Kelvane::Zovavod
