/*
 * Holds the attribution settings and a default for each milestone, and hands the milestones out in
 * groups by the counter that drives them. The defaults fill in the id, the repeat rule, the value
 * and the first-day flag but leave both tokens empty, so a milestone has no token until one is
 * supplied from elsewhere. The groups are built on each call as lists of pointers into this
 * object, so they see later changes to a milestone and must not outlive the section.
 */
#pragma once

#include <vector>

#include "core/attribution/attribution_event.hpp"
#include "core/config/config_section.hpp"

namespace Kelvane::Core {

/// The attribution vendor's keys and the framework's milestones. An empty event token keeps its milestone back, and
/// a document that names a milestone replaces it whole.
class AttributionConfig final : public ConfigSection {
 public:
  using Event = AttributionEvent;
  static void Describe(Type<AttributionConfig>& type);
  std::string Name() const override { return "Attribution"; }

  // Returns addresses of the members and not copies. `AdjustController` remembers its bindings by
  // event address, so asking twice must yield the same pointers, which holds as long as this
  // object stays where it is. A new session milestone has to be added to this list as well as
  // declared below.
  std::vector<Event*> SessionNumbers() {
    return {&SessionNumber5,  &SessionNumber10, &SessionNumber20, &SessionNumber30, &SessionNumber40, &SessionNumber50,
            &SessionNumber60, &SessionNumber70, &SessionNumber80, &SessionNumber90, &SessionNumber100};
  }
  // The steps widen as they go: 5, 10, then every 10 up to 60, then every 30 up to 480.
  std::vector<Event*> SessionTimes() {
    return {&SessionTime5,   &SessionTime10,  &SessionTime20,  &SessionTime30,  &SessionTime40,  &SessionTime50,
            &SessionTime60,  &SessionTime90,  &SessionTime120, &SessionTime150, &SessionTime180, &SessionTime210,
            &SessionTime240, &SessionTime270, &SessionTime300, &SessionTime330, &SessionTime360, &SessionTime390,
            &SessionTime420, &SessionTime450, &SessionTime480};
  }
  std::vector<Event*> Purchases() {
    return {&PurchasesMade2,  &PurchasesMade3,  &PurchasesMade5, &PurchasesMade7,
            &PurchasesMade10, &PurchasesMade12, &PurchasesMade15};
  }
  // First-day and lifetime milestones share this list because the same counter drives both; the
  // `Day0` flag of each event tells them apart.
  std::vector<Event*> RewardedVideos() {
    return {&Rewarded10VideosD0, &Rewarded5VideosD0, &Rewarded5Videos,  &Rewarded10Videos,
            &Rewarded15Videos,   &Rewarded20Videos,  &Rewarded25Videos, &Rewarded30Videos,
            &Rewarded40Videos,   &Rewarded50Videos,  &Rewarded70Videos, &Rewarded100Videos};
  }
  // Only first-day milestones exist for interstitials alone; their lifetime count enters through
  // the ad impressions.
  std::vector<Event*> Interstitials() { return {&Inter10VideosD0, &Inter5VideosD0}; }
  std::vector<Event*> AdImpressions() {
    return {&AdImpression5,  &AdImpression10, &AdImpression20, &AdImpression30, &AdImpression40, &AdImpression50,
            &AdImpression60, &AdImpression70, &AdImpression80, &AdImpression90, &AdImpression100};
  }

  // One value per store platform; this class does not choose between the pair, so the reader of
  // the setting has to.
  std::string IronSourceAdQualityGPS;
  std::string IronSourceAdQualityIOS;
  bool EnableAdjustLogging = false;
  std::string AdjustAppGPS;
  std::string AdjustAppIOS;
  std::string MistplayIOSToken;
  std::string MistplayGPSToken;
  // The initialisers are positional: id, `Unique`, `DesiredValue`, `Day0`. Sending is recorded
  // under the id, so each must stay distinct, and changing one makes a milestone already sent look
  // unsent.
  Event SessionNumber5{"5_sessions", true, 5, false};
  Event SessionNumber10{"10_sessions", true, 10, false};
  Event SessionNumber20{"20_sessions", true, 20, false};
  Event SessionNumber30{"30_sessions", true, 30, false};
  Event SessionNumber40{"40_sessions", true, 40, false};
  Event SessionNumber50{"50_sessions", true, 50, false};
  Event SessionNumber60{"60_sessions", true, 60, false};
  Event SessionNumber70{"70_sessions", true, 70, false};
  Event SessionNumber80{"80_sessions", true, 80, false};
  Event SessionNumber90{"90_sessions", true, 90, false};
  Event SessionNumber100{"100_sessions", true, 100, false};
  // The value is in minutes, to match `BindMinutesPropertyToEvent`, which turns seconds into whole
  // minutes: 299 seconds is still 4, and 300 seconds reaches this one.
  Event SessionTime5{"5min_sessions_sum", true, 5, false};
  Event SessionTime10{"10min_sessions_sum", true, 10, false};
  Event SessionTime20{"20min_sessions_sum", true, 20, false};
  Event SessionTime30{"30min_sessions_sum", true, 30, false};
  Event SessionTime40{"40min_sessions_sum", true, 40, false};
  Event SessionTime50{"50min_sessions_sum", true, 50, false};
  Event SessionTime60{"60min_sessions_sum", true, 60, false};
  Event SessionTime90{"90min_sessions_sum", true, 90, false};
  Event SessionTime120{"120min_sessions_sum", true, 120, false};
  Event SessionTime150{"150min_sessions_sum", true, 150, false};
  Event SessionTime180{"180min_sessions_sum", true, 180, false};
  Event SessionTime210{"210min_sessions_sum", true, 210, false};
  Event SessionTime240{"240min_sessions_sum", true, 240, false};
  Event SessionTime270{"270min_sessions_sum", true, 270, false};
  Event SessionTime300{"300min_sessions_sum", true, 300, false};
  Event SessionTime330{"330min_sessions_sum", true, 330, false};
  Event SessionTime360{"360min_sessions_sum", true, 360, false};
  Event SessionTime390{"390min_sessions_sum", true, 390, false};
  Event SessionTime420{"420min_sessions_sum", true, 420, false};
  Event SessionTime450{"450min_sessions_sum", true, 450, false};
  Event SessionTime480{"480min_sessions_sum", true, 480, false};
  // No counter drives these two, and none of the lists above contains them. Being unique with a
  // value of 0, they match only when tracked with exactly 0.
  Event AttPermissionAllowed{"att_permission_allowed", true, 0, false};
  Event AttPermissionNotAllowed{"att_permission_notallowed", true, 0, false};
  // Not unique, so the value is a step: this one is due at 2, 4, 6 purchases and so on. Several
  // can fall due together, as at 6, a multiple of both 2 and 3.
  Event PurchasesMade2{"2_purchases_made", false, 2, false};
  Event PurchasesMade3{"3_purchases_made", false, 3, false};
  Event PurchasesMade5{"5_purchases_made", false, 5, false};
  Event PurchasesMade7{"7_purchases_made", false, 7, false};
  Event PurchasesMade10{"10_purchases_made", false, 10, false};
  Event PurchasesMade12{"12_purchases_made", false, 12, false};
  Event PurchasesMade15{"15_purchases_made", false, 15, false};
  // The same step rule within the first day: 10 rewarded videos on that day meet this milestone
  // and also the second multiple of the one for 5.
  Event Rewarded10VideosD0{"10_rewarded_videos_d0", false, 10, true};
  Event Rewarded5VideosD0{"5_rewarded_videos_d0", false, 5, true};
  Event Inter10VideosD0{"10_interstitials_videos_d0", false, 10, true};
  Event Inter5VideosD0{"5_interstitials_videos_d0", false, 5, true};
  Event Rewarded5Videos{"5_rewarded_videos", false, 5, false};
  Event Rewarded10Videos{"10_rewarded_videos", false, 10, false};
  Event Rewarded15Videos{"15_rewarded_videos", false, 15, false};
  Event Rewarded20Videos{"20_rewarded_videos", false, 20, false};
  Event Rewarded25Videos{"25_rewarded_videos", false, 25, false};
  Event Rewarded30Videos{"30_rewarded_videos", false, 30, false};
  Event Rewarded40Videos{"40_rewarded_videos", false, 40, false};
  Event Rewarded50Videos{"50_rewarded_videos", false, 50, false};
  Event Rewarded70Videos{"70_rewarded_videos", false, 70, false};
  Event Rewarded100Videos{"100_rewarded_videos", false, 100, false};
  // Unique, unlike the video milestones above: the fifth impression counts once, and the tenth
  // belongs to the next milestone alone.
  Event AdImpression5{"5_ad_impressions", true, 5, false};
  Event AdImpression10{"10_ad_impressions", true, 10, false};
  Event AdImpression20{"20_ad_impressions", true, 20, false};
  Event AdImpression30{"30_ad_impressions", true, 30, false};
  Event AdImpression40{"40_ad_impressions", true, 40, false};
  Event AdImpression50{"50_ad_impressions", true, 50, false};
  Event AdImpression60{"60_ad_impressions", true, 60, false};
  Event AdImpression70{"70_ad_impressions", true, 70, false};
  Event AdImpression80{"80_ad_impressions", true, 80, false};
  Event AdImpression90{"90_ad_impressions", true, 90, false};
  Event AdImpression100{"100_ad_impressions", true, 100, false};
};

}  // namespace Kelvane::Core
