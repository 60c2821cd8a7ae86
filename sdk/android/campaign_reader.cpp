/*
 * Turns the plugin's Java campaign objects into the SDK's campaign records. ReadProvidedCampaign
 * takes the type and name from a campaign the plugin offered, and GetCampaign then asks the plugin
 * for its current campaign of that type and fills the matching record. A null result stands for no
 * campaign, while an answer that lacks a required part or names an invalid kind throws
 * PluginAnswerError. Nothing is cached here, so each call reads the plugin afresh.
 */
#include "sdk/android/campaign_reader.hpp"

#include <cmath>

#include <fmt/format.h>

#include "sdk/android/java_values.hpp"
#include "sdk/android/plugin_json.hpp"
#include "sdk/extension_methods.hpp"

namespace Kelvane::Tovrik {
namespace {

/// The "getValue" of the type object that a getter gives.
int TypeValue(IJavaObject& object, std::string_view getter) {
  // The kind arrives as an object, so reading it takes two calls: the getter, then getValue on
  // what it gave.
  const JavaObject type = CallObject(object, getter);
  if (!type) throw PluginAnswerError(fmt::format("The plugin's {} gave no type", getter));
  return CallInt(*type, "getValue");
}

// Checks the number before the cast, so an unknown kind throws instead of becoming an enum value.
// The count is exclusive: with 2, only 0 and 1 pass.
template <class E>
E Member(int value, int count, std::string_view what) {
  if (value < 0 || value >= count) throw PluginAnswerError(fmt::format("Invalid {}: {}", what, value));
  return E(value);
}

/// Zero for a negative time or one that is not a number.
double Duration(double seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

std::optional<AttributeMap> Attributes(IJavaObject& object) {
  return ReadAttributes(CallString(object, "getAttributes"));
}

InterScreen ReadSplashScreen(IJavaObject& campaign) {
  InterScreen screen;
  const JavaObject splash = CallObject(campaign, "getSplashscreen");
  // A splash is optional, and a campaign without one gets the default InterScreen.
  if (!splash) return screen;
  const JavaObject type = CallObject(*splash, "getType");
  screen.Attributes = Attributes(*splash);
  // A missing type object counts as 0 here, where TypeValue would throw.
  const int value = type ? CallInt(*type, "getValue") : 0;
  // An unknown kind of splash is left out, and the interstitial shows without one.
  screen.Type =
      value >= 0 && value <= int(SplashscreenType::LoaderSplash) ? SplashscreenType(value) : SplashscreenType::No;
  screen.MinTime = Duration(CallDouble(*splash, "getMinTime"));
  screen.MaxTime = Duration(CallDouble(*splash, "getMaxTime"));
  screen.ExactTime = Duration(CallDouble(*splash, "getExactTime"));
  screen.Timeout = Duration(CallDouble(*splash, "getTimeout"));
  screen.IsForced = CallBool(*splash, "isForced");
  return screen;
}

// Unlike the splash, this screen is required: without it the whole campaign is refused.
CampaignScreen ScreenOf(IJavaObject& campaign) {
  const JavaObject screen = CallObject(campaign, "getScreen");
  if (!screen) throw PluginAnswerError("The plugin's campaign has no screen");
  return GetCampaignScreen(*screen);
}

// One product of another kind costs the whole campaign. A null product does too, since
// dynamic_cast gives null for it.
template <class Product>
void CheckKinds(const std::vector<std::shared_ptr<ICampaignProduct>>& products, const std::string& name) {
  for (const auto& product : products) {
    if (!dynamic_cast<Product*>(product.get()))
      throw PluginAnswerError(fmt::format("Invalid cast: campaign {} holds a product of another kind", name));
  }
}

template <class Campaign, class Product>
std::shared_ptr<ICampaign> ProductCampaign(IJavaObject& campaign, CampaignType type, const std::string& name) {
  auto record = std::make_shared<Campaign>();
  record->Type = type;
  record->Name = name;
  record->Products = ParseCampaignProducts(CallString(campaign, "getProducts"));
  // A mixed campaign passes ICampaignProduct itself, which any product satisfies, so the check is
  // left out at compile time.
  if constexpr (!std::is_same_v<Product, ICampaignProduct>) CheckKinds<Product>(record->Products, name);
  record->Screen = ScreenOf(campaign);
  return record;
}

// Fills the record shared by external and cross-promotion campaigns. Both the destination and the
// screen must be present.
std::shared_ptr<ICampaign> Promo(IJavaObject& campaign, CampaignType type, const std::string& name) {
  auto record = std::make_shared<PromoCampaign>();
  record->Type = type;
  record->Name = name;
  const JavaObject destination = CallObject(campaign, "getDestination");
  if (!destination) throw PluginAnswerError("The plugin's promotion has no destination");
  record->Screen = ScreenOf(campaign);
  record->Destination.Type = Member<DestinationType>(TypeValue(*destination, "getType"), 2, "destination type");
  record->Destination.Value = CallString(*destination, "getValue");
  // The bundle id is read from the destination, not from the campaign.
  record->BundleId = CallString(*destination, "getPackageName");
  return record;
}

}  // namespace

CampaignScreen GetCampaignScreen(IJavaObject& screen) {
  CampaignScreen record;
  record.Attributes = Attributes(screen);
  // Adding one makes NotificationAlert the last accepted kind, because Member excludes the count
  // itself.
  record.Type = Member<ScreenType>(TypeValue(screen, "getType"), int(ScreenType::NotificationAlert) + 1, "screen type");
  record.ScreenId = CallString(screen, "getScreenId");
  record.PortraitUrl = CallString(screen, "getPortraitUrl");
  record.LandscapeUrl = CallString(screen, "getLandscapeUrl");
  record.ButtonCloseTimeout = float(Duration(CallDouble(screen, "getButtonCloseTimeout")));
  record.Color = ExtensionMethods::ToColor(CallString(screen, "getBgColor"));
  // Opacity stays on a scale of 0 to 100: 130 becomes 100 and -5 becomes 0.
  record.Opacity = float(std::clamp(CallInt(screen, "getBgOpacity"), 0, 100));
  record.BlurBackground = CallBool(screen, "getBgBlurred");
  return record;
}

std::shared_ptr<ICampaign> ReadProvidedCampaign(IJavaObject& plugin, const JavaObject& provided) {
  if (!provided) return nullptr;
  const int type = TypeValue(*provided, "getType");
  const std::string name = CallString(*provided, "getName");
  // The plugin can offer an object that stands for no campaign, marked by type -1. An object with
  // no type at all has already thrown in TypeValue.
  if (type == -1) return nullptr;
  // Only the type and name come from the provided object; the contents are read from the plugin's
  // current campaign.
  return GetCampaign(plugin, type, name);
}

std::shared_ptr<ICampaign> GetCampaign(IJavaObject& plugin, int campaignType, const std::string& campaignName) {
  using enum CampaignType;
  // The number may match no case below; it then reaches the default and gives null.
  const auto type = CampaignType(campaignType);
  // Passes the type's number to those getters that take one, which lets a single getter serve both
  // a kind and its Lto form. It is widened to int64_t, the form in which JavaValue holds integers.
  const auto current = [&](std::string_view getter, bool typed) {
    return typed ? CallObject(plugin, getter, {int64_t(campaignType)}) : CallObject(plugin, getter);
  };
  switch (type) {
    // Needs only the name, so the plugin is not asked for anything.
    case RateReview: {
      auto record = std::make_shared<RateReviewCampaign>();
      record->Name = campaignName;
      return record;
    }
    case Subscription:
    case LtoSubscription:
      // A null object means that the plugin has no current campaign of this type, which is an
      // ordinary result and not an error. The cases below that query the plugin treat null the
      // same way.
      if (const JavaObject campaign = current("getCurrentSubscriptionCampaign", true))
        return ProductCampaign<SubscriptionCampaign, SubsProduct>(*campaign, type, campaignName);
      return nullptr;
    case Interstitial:
      if (const JavaObject campaign = current("getCurrentInterstitialCampaign", false)) {
        auto record = std::make_shared<InterstitialCampaign>();
        record->Name = campaignName;
        record->Screen = ReadSplashScreen(*campaign);
        return record;
      }
      return nullptr;
    case External:
    case LtoExternal:
    // Shares the external getter, whereas CrossPromo has one of its own.
    case LtoCrossPromo:
      if (const JavaObject campaign = current("getCurrentExternalCampaign", true))
        return Promo(*campaign, type, campaignName);
      return nullptr;
    case CrossPromo:
      if (const JavaObject campaign = current("getCurrentCrossPromoCampaign", true))
        return Promo(*campaign, type, campaignName);
      return nullptr;
    case Notification:
      if (const JavaObject campaign = current("getCurrentNotificationCampaign", false)) {
        auto record = std::make_shared<NotificationCampaign>();
        record->Name = campaignName;
        record->Screen = ScreenOf(*campaign);
        return record;
      }
      return nullptr;
    case RewardedVideo:
    case LtoRewardedVideo:
      if (const JavaObject campaign = current("getCurrentRewardedCampaign", true))
        return ProductCampaign<RewardedVideoCampaign, RewardProduct>(*campaign, type, campaignName);
      return nullptr;
    case Banner:
      if (const JavaObject campaign = current("getCurrentBannerCampaign", false)) {
        auto record = std::make_shared<BannerCampaign>();
        record->Name = campaignName;
        // The position is an object too, and its getValue must be 0 or 1.
        const JavaObject position = CallObject(*campaign, "getPosition");
        if (!position) throw PluginAnswerError("The plugin's banner has no position");
        record->Position = Member<BannerPosition>(CallInt(*position, "getValue"), 2, "banner position");
        return record;
      }
      return nullptr;
    case InApp:
    case LtoInApp:
      if (const JavaObject campaign = current("getCurrentInAppCampaign", true))
        return ProductCampaign<InAppCampaign, InAppProduct>(*campaign, type, campaignName);
      return nullptr;
    case Bonus:
    case LtoBonus:
      if (const JavaObject campaign = current("getCurrentBonusCampaign", true))
        return ProductCampaign<BonusCampaign, BonusProduct>(*campaign, type, campaignName);
      return nullptr;
    case Mixed:
    case LtoMixed:
      if (const JavaObject campaign = current("getCurrentMixedCampaign", true))
        return ProductCampaign<MixedCampaign, ICampaignProduct>(*campaign, type, campaignName);
      return nullptr;
    default:
      return nullptr;
  }
}

}  // namespace Kelvane::Tovrik
