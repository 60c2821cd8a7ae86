/*
 * Registers the schemas of the farm, gift, news, social and season pass events with the container;
 * a type added to the header belongs in this list too.
 */
#include "game/analytics/meta_analytics_events.hpp"

#include "engine/di/container.hpp"

namespace Kelvane::Zovavod {

void BindMetaAnalyticsEvents(Container& container) {
  Core::BindEventSchemas<AreaChestClaimedEvent, AreaCompletedEvent, AreasOpenedEvent, AreaUnlockedEvent,
                         AreaViewedEvent, ComebackGiftClaimedEvent, NewsFeedOpenedEvent, SettingsOpenedEvent,
                         SocialTappedEvent, TaskCompletedEvent, BattlePassBubbleShownEvent>(container);
}

}  // namespace Kelvane::Zovavod
