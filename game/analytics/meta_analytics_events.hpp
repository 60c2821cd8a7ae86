#pragma once

#include "core/analytics/analytics_event.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

void BindMetaAnalyticsEvents(Container& container);

// The farm. "area_number" is the area's place in the list of locations, from 1.

using AreaChestClaimedEvent = Core::Event<"area_chest_claimed", "area_number">;
using AreaCompletedEvent = Core::Event<"area_completed", "area_number">;
using AreasOpenedEvent = Core::Event<"areas_opened">;
using AreaUnlockedEvent = Core::Event<"area_unlocked", "area_number">;
using AreaViewedEvent = Core::Event<"area_viewed", "area_number">;
/// "source" is how the app was started: "icon", "notification" or "other".
using ComebackGiftClaimedEvent = Core::Event<"comeback_gift_claimed", "source">;
using NewsFeedOpenedEvent = Core::Event<"newsfeed_opened">;
using SettingsOpenedEvent = Core::Event<"settings_opened">;
/// "type" is the network: "Facebook", "Instagram", "YouTube", "TikTok" or "Twitter".
using SocialTappedEvent = Core::Event<"socials_tapped", "type">;
/// The season pass widget's rewards bubble: the stages reached, the level's mode ("default", "space" or an event mode's
/// id in lower case) and the current level's number.
using BattlePassBubbleShownEvent = Core::Event<"battle_pass_bubble_shown", "stage", "mode", "level">;
/// "mode" is "default", "space" or an event mode's id in lower case.
using TaskCompletedEvent = Core::Event<"task_completed", "mode", "area_number", "levelNumber">;

}  // namespace Kelvane::Zovavod
