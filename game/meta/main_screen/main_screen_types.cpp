/*
 * Gives the two main screen enums their names, pairing each value with text that matches its
 * enumerator; an enumerator added to the header needs a line here as well, or the description will
 * not know it.
 */
#include "game/meta/main_screen/main_screen_types.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<MainScreenPageType>& values) {
  values.Add(MainScreenPageType::None, "None");
  values.Add(MainScreenPageType::Home, "Home");
  values.Add(MainScreenPageType::Settings, "Settings");
  values.Add(MainScreenPageType::Areas, "Areas");
  values.Add(MainScreenPageType::NewsFeed, "NewsFeed");
  values.Add(MainScreenPageType::Collections, "Collections");
}

void DescribeEnum(Enum<MainScreenPageSkinType>& values) {
  values.Add(MainScreenPageSkinType::Regular, "Regular");
  values.Add(MainScreenPageSkinType::SpaceLeague, "SpaceLeague");
  values.Add(MainScreenPageSkinType::TimeLimitedEvent, "TimeLimitedEvent");
}

}  // namespace Kelvane::Zovavod
