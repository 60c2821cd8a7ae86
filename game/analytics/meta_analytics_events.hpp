#pragma once

#include "core/analytics/analytics_event.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

void BindMetaAnalyticsEvents(Container& container);

// The farm. "area_number" is the area's place in the list of locations, from 1.

struct AreaChestClaimedEvent : Core::Event<"area_chest_claimed", "area_number"> {
  using Event::Event;
};
struct AreaCompletedEvent : Core::Event<"area_completed", "area_number"> {
  using Event::Event;
};
struct AreasOpenedEvent : Core::Event<"areas_opened"> {
  using Event::Event;
};
struct AreaUnlockedEvent : Core::Event<"area_unlocked", "area_number"> {
  using Event::Event;
};
struct AreaViewedEvent : Core::Event<"area_viewed", "area_number"> {
  using Event::Event;
};
/// "source" is how the app was started: "icon", "notification" or "other".
struct ComebackGiftClaimedEvent : Core::Event<"comeback_gift_claimed", "source"> {
  using Event::Event;
};
struct NewsFeedOpenedEvent : Core::Event<"newsfeed_opened"> {
  using Event::Event;
};
struct SettingsOpenedEvent : Core::Event<"settings_opened"> {
  using Event::Event;
};
/// "type" is the network: "Facebook", "Instagram", "YouTube", "TikTok" or "Twitter".
struct SocialTappedEvent : Core::Event<"socials_tapped", "type"> {
  using Event::Event;
};
/// The season pass widget's rewards bubble: the stages reached, the level's mode ("default", "space" or an event mode's
/// id in lower case) and the current level's number.
struct BattlePassBubbleShownEvent : Core::Event<"battle_pass_bubble_shown", "stage", "mode", "level"> {
  using Event::Event;
};
/// "mode" is "default", "space" or an event mode's id in lower case.
struct TaskCompletedEvent : Core::Event<"task_completed", "mode", "area_number", "levelNumber"> {
  using Event::Event;
};

}  // namespace Kelvane::Zovavod
