#pragma once

#include "engine/describe/enum_info.hpp"

namespace Kelvane::Zovavod {

enum class MainScreenPageType { None = 0, Home = 1, Settings = 2, Areas = 3, NewsFeed = 4, Collections = 5 };
void DescribeEnum(Enum<MainScreenPageType>& values);

enum class MainScreenPageSkinType { Regular = 0, SpaceLeague = 1, TimeLimitedEvent = 2 };
void DescribeEnum(Enum<MainScreenPageSkinType>& values);

/// Flags that the farm's tutorials set on the current page.
enum class MainScreenInteractableActionType { None = 0, LevelButton = 1, TaskButton = 2 };

}  // namespace Kelvane::Zovavod
