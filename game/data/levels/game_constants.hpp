#pragma once

#include <string_view>

#include "game/data/levels/grid.hpp"

namespace Kelvane::Zovavod {

namespace GameConstants {

inline constexpr Vector2i StandardLevelSize{20, 36};
/// The cell around which every level is laid out.
inline constexpr Vector2i TilemapCenter{-2, 1};
/// The cells of road between a level's border and its paddock.
inline constexpr int FenceOffset = 2;
inline constexpr int MaxLevelSize = 40;

inline constexpr std::string_view LevelPropTemplatePath = "templates/level/barrier";
inline constexpr std::string_view AnimalTemplatePath = "templates/level/animal";
inline constexpr std::string_view CartTemplatePath = "templates/level/cart";
inline constexpr std::string_view FarmerTemplatePath = "templates/level/farmer";
inline constexpr std::string_view WolfTemplatePath = "templates/level/wolf";

}  // namespace GameConstants

namespace TextsConstants {

inline constexpr std::string_view LvlTextKey = "level.number.title.zovavod";
inline constexpr std::string_view RoundTextKey = "round.number.title.zovavod";

}  // namespace TextsConstants
}  // namespace Kelvane::Zovavod
