/*
 * Models campaigns as a shallow hierarchy: the base holds type and name, the next level adds a
 * screen, and the one below it adds products. Classes tied to one type pass it to the base
 * constructor. The others start as Subscription, so whoever creates one for another type has to
 * set Type.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/model/products.hpp"

namespace Kelvane::Tovrik {

/// The plugin's codes. There is no 1.
enum class CampaignType {
  Unknown = -1,
  Subscription = 0,
  Interstitial = 2,
  // The codes count on from 2, so RateReview is 3 and LtoMixed is 18. An enumerator inserted in
  // the middle would shift those after it away from the plugin's codes.
  RateReview,
  External,
  CrossPromo,
  Notification,
  RewardedVideo,
  Banner,
  InApp,
  LtoInApp,
  LtoSubscription,
  LtoExternal,
  LtoCrossPromo,
  LtoRewardedVideo,
  Bonus,
  LtoBonus,
  Mixed,
  LtoMixed,
};
void DescribeEnum(Enum<CampaignType>& values);

enum class BannerPosition { Top, Bottom };
enum class DestinationType { Application, Link };

struct Destination {
  DestinationType Type = DestinationType::Application;
  /// An application id or a link.
  std::string Value;
};

struct ICampaign {
  explicit ICampaign(CampaignType type = CampaignType::Subscription) : Type(type) {}
  // Virtual, so a campaign can be destroyed through a pointer to its base.
  virtual ~ICampaign() = default;

  CampaignType Type;
  /// Unique on the back end.
  std::string Name;
};

struct ICampaignWithCreative : ICampaign {
  using ICampaign::ICampaign;

  CampaignScreen Screen;
};

struct ICampaignWithProducts : ICampaignWithCreative {
  /// In the plugin's order, and of the kind that goes with the campaign's class.
  std::vector<std::shared_ptr<ICampaignProduct>> Products;
};

struct BannerCampaign final : ICampaign {
  BannerCampaign() : ICampaign(CampaignType::Banner) {}

  BannerPosition Position = BannerPosition::Top;
};

struct InterstitialCampaign final : ICampaign {
  InterstitialCampaign() : ICampaign(CampaignType::Interstitial) {}

  // An InterScreen, not a CampaignScreen, which is why this class derives straight from ICampaign.
  InterScreen Screen;
};

struct RateReviewCampaign final : ICampaign {
  RateReviewCampaign() : ICampaign(CampaignType::RateReview) {}
};

struct NotificationCampaign final : ICampaignWithCreative {
  NotificationCampaign() : ICampaignWithCreative(CampaignType::Notification) {}
};

struct PromoCampaign final : ICampaignWithCreative {
  // The qualifier is needed because the member has the same name as its type.
  Tovrik::Destination Destination;
  std::string ItunesLink;
  std::string Schemas;
  bool OpenStoreInsideApp = false;
  std::string MediationModel;
  std::string RawPromoLink;
  std::string BundleId;
};

// These five add no members; the class alone tells them apart.
struct BonusCampaign final : ICampaignWithProducts {};
struct InAppCampaign final : ICampaignWithProducts {};
struct MixedCampaign final : ICampaignWithProducts {};
struct RewardedVideoCampaign final : ICampaignWithProducts {};
struct SubscriptionCampaign final : ICampaignWithProducts {};

}  // namespace Kelvane::Tovrik
