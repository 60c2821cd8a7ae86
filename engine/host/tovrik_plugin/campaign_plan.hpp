#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/date_time.hpp"
#include "engine/describe/type_fwd.hpp"
#include "engine/describe/value_type.hpp"

namespace Kelvane::TovrikPlugin {

// The campaigns document of the marketing plugin's stand-in: which campaign answers which spot, for whom and how
// often, the offers with their dates, and the remote features. docs/adding-a-campaign.md is its guide.

/// The plugin's kinds of campaign, by its own numbers.
enum class CampaignKind {
  None = -1,
  Subscription = 0,
  Interstitial = 2,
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
void DescribeEnum(Enum<CampaignKind>& values);

enum class ScreenKind { Custom, Image, NoUI, Bundle, SystemAlert, Playable, NotificationAlert };
void DescribeEnum(Enum<ScreenKind>& values);

enum class SplashKind { No, Popup, LoaderSplash };
void DescribeEnum(Enum<SplashKind>& values);

enum class ProductKind {
  Consumable,
  NonConsumable,
  Subscription,
  Rewarded,
  Bonus,
  Info,
  ExternalLink,
  InternalLink,
  CrossPromo
};
void DescribeEnum(Enum<ProductKind>& values);

enum class DestinationKind { Application, Link };
void DescribeEnum(Enum<DestinationKind>& values);

/// Either bound may be left out.
struct NumberRange {
  static void Describe(Type<NumberRange>& type);
  bool Holds(double value) const { return (!Min || value >= *Min) && (!Max || value <= *Max); }

  std::optional<double> Min;
  std::optional<double> Max;
};

struct PlanScreen {
  static void Describe(Type<PlanScreen>& type);

  ScreenKind Kind = ScreenKind::NoUI;
  std::string Id;
  Json Attributes = Json::object();
  std::string PortraitUrl;
  std::string LandscapeUrl;
  double CloseTimeout = 0;
  std::string BackgroundColor = "#000000";
  int BackgroundOpacity = 0;
  bool Blurred = false;
};

/// What an interstitial shows before the ad.
struct PlanSplash {
  static void Describe(Type<PlanSplash>& type);

  SplashKind Kind = SplashKind::No;
  double MinTime = 0;
  double MaxTime = 0;
  double ExactTime = 0;
  double Timeout = 0;
  bool Forced = false;
  Json Attributes = Json::object();
};

struct PlanDestination {
  static void Describe(Type<PlanDestination>& type);

  DestinationKind Kind = DestinationKind::Link;
  std::string Value;
  std::string PackageName;
};

struct PlanResource {
  static void Describe(Type<PlanResource>& type);

  /// 0 a picture, 1 a bundle.
  int Kind = 0;
  std::string Url;
};

/// The card of a product: what a news entry or an offer row shows of it.
struct PlanCard {
  static void Describe(Type<PlanCard>& type);

  std::string Title;
  std::string Text;
  std::optional<PlanResource> Resource;
  std::string ActionButton;
  std::string CloseButton;
  Json Attributes = Json::object();
};

struct PlanProduct {
  static void Describe(Type<PlanProduct>& type);

  std::string Id;
  ProductKind Kind = ProductKind::Rewarded;
  /// Of a rewarded product: the videos to watch.
  int Count = 1;
  /// The payout, `{"items": [{"bonus": …, "count": …}]}`.
  Json Payout = Json::object();
  std::string Link;
  std::string PackageName;
  std::string PromoUrl;
  std::optional<PlanCard> Creative;
  /// While the campaign gives the product; either may be left out.
  std::optional<DateTime> Start;
  std::optional<DateTime> End;

  bool RunsAt(DateTime now) const { return (!Start || *Start <= now) && (!End || now < *End); }
};

struct PlanCampaign {
  static void Describe(Type<PlanCampaign>& type);

  std::string Name;
  CampaignKind Kind = CampaignKind::None;
  std::vector<std::string> Spots;
  /// Spot parameters that must be there: a value that the parameter must equal, or a range `{"min", "max"}`.
  Json Params = Json::object();
  /// The player's session number, from 1 at the first launch.
  NumberRange Sessions;
  /// Seconds since this launch began.
  NumberRange SessionSeconds;
  /// Seconds since this campaign was last shown.
  double MinInterval = 0;
  /// Shows in one session and in all; 0 is no limit.
  int MaxPerSession = 0;
  int MaxTotal = 0;
  PlanScreen Screen;
  PlanSplash Splash;
  PlanDestination Destination;
  /// Of a banner: 0 top, 1 bottom.
  int Position = 1;
  std::vector<PlanProduct> Products;
};

struct PlanBadge {
  static void Describe(Type<PlanBadge>& type);

  std::string Tag;
  std::string Title;
  std::string LabelText;
  std::optional<PlanResource> Resource;
  std::string Placeholder;
  bool HasTimer = true;
  int LastMinutesTimer = 0;
  Json Attributes = Json::object();
};

struct PlanOffer {
  static void Describe(Type<PlanOffer>& type);

  std::string Name;
  std::string Spot;
  DateTime Start;
  DateTime End;
  /// The highest level that the game has reported for the player.
  NumberRange Levels;
  PlanBadge Badge;
};

struct PlanLimits {
  static void Describe(Type<PlanLimits>& type);

  double GlobalInterval = 0;
  double SessionsInterval = 0;
  double InterstitialInterval = 0;
  double RewardInterstitialInterval = 0;
  int InterstitialsPerSession = 0;
  int ImpressionsPerSession = 0;
};

struct PlanFeatures {
  static void Describe(Type<PlanFeatures>& type);

  Json Default = Json::object();
  Json Current = Json::object();
};

/// The stand-in store's price list: the currency, and each product's price in it as text, "2.99". The store reads
/// and checks the prices; the plugin sells nothing.
struct PlanStore {
  static void Describe(Type<PlanStore>& type);
  friend bool operator==(const PlanStore&, const PlanStore&) = default;

  std::string Currency = "EUR";
  std::map<std::string, std::string> Prices;
};

struct CampaignPlan {
  static void Describe(Type<CampaignPlan>& type);
  /// Whether a campaign answers the spot.
  bool NamesSpot(std::string_view spot) const;

  /// Seconds after the start before the configuration and then the features are reported; never 0.
  double ConfigDelay = 0.5;
  double FeaturesDelay = 1;
  PlanFeatures Features;
  PlanLimits Limits;
  /// Asked in order: the first that targets a spot answers it.
  std::vector<PlanCampaign> Campaigns;
  std::vector<PlanOffer> Offers;
  PlanStore Store;
  /// The file that it was read from, by which its faults are named.
  std::string File;
};

/// Reads and checks a document. A campaign at fault is left out, logged as an error naming `file` and its node; any
/// other fault throws `JsonError` naming them.
CampaignPlan ReadCampaignPlan(std::string_view text, std::string_view file);

}  // namespace Kelvane::TovrikPlugin
