#include "engine/host/tovrik_plugin/campaign_plan.hpp"

#include <set>

#include <fmt/format.h>

#include "engine/describe/custom_values.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/describe/json.hpp"
#include "engine/describe/type.hpp"
#include "engine/host/store_prices.hpp"

namespace Kelvane::TovrikPlugin {
namespace {

constexpr double MostSeconds = 10 * 365 * 24 * 3600.0;

bool IsRange(const Json& condition) {
  if (!condition.is_object() || condition.empty()) return false;
  for (const auto& [key, bound] : condition.items()) {
    if ((key != "min" && key != "max") || !bound.is_number()) return false;
  }
  return true;
}

/// The kind of product that a kind of campaign holds; none for a mixed campaign or one without products.
std::optional<std::set<ProductKind>> ProductsOf(CampaignKind kind) {
  using enum CampaignKind;
  switch (kind) {
    case Subscription:
    case LtoSubscription:
      return std::set{ProductKind::Subscription};
    case RewardedVideo:
    case LtoRewardedVideo:
      return std::set{ProductKind::Rewarded};
    case InApp:
    case LtoInApp:
      return std::set{ProductKind::Consumable, ProductKind::NonConsumable};
    case Bonus:
    case LtoBonus:
      return std::set{ProductKind::Bonus};
    default:
      return std::nullopt;
  }
}

bool HasProducts(CampaignKind kind) {
  return ProductsOf(kind) || kind == CampaignKind::Mixed || kind == CampaignKind::LtoMixed;
}

void CheckCampaign(const PlanCampaign& campaign, const std::string& at) {
  const auto fault = [&at](std::string_view problem) { throw JsonError(fmt::format("{}: {}", at, problem)); };
  if (campaign.Name.empty()) fault("has no name");
  if (campaign.Kind == CampaignKind::None) fault("has no type");
  if (campaign.Spots.empty()) fault("answers no spot");
  if (std::ranges::any_of(campaign.Spots, &std::string::empty)) fault("names an empty spot");
  if (!campaign.Params.is_object()) fault("params: not an object");
  if (!campaign.Screen.Attributes.is_object() || !campaign.Splash.Attributes.is_object())
    fault("attributes: not an object");
  const bool hasProducts = HasProducts(campaign.Kind);
  if (hasProducts && campaign.Products.empty()) fault("has no products");
  if (!hasProducts && !campaign.Products.empty()) fault("cannot have products");
  const auto kinds = ProductsOf(campaign.Kind);
  std::set<std::string> ids;
  for (const PlanProduct& product : campaign.Products) {
    if (product.Id.empty()) fault("a product has no id");
    if (!ids.insert(product.Id).second) fault(fmt::format("the product id \"{}\" is given twice", product.Id));
    if (kinds && !kinds->contains(product.Kind))
      fault(fmt::format("the product \"{}\" is not of a kind that this campaign holds", product.Id));
    if (!product.Payout.is_object()) fault(fmt::format("the product \"{}\": payout: not an object", product.Id));
  }
}

}  // namespace

void DescribeEnum(Enum<CampaignKind>& values) {
  using enum CampaignKind;
  values.Add(None, "None");
  values.Add(Subscription, "Subscription");
  values.Add(Interstitial, "Interstitial");
  values.Add(RateReview, "RateReview");
  values.Add(External, "External");
  values.Add(CrossPromo, "CrossPromo");
  values.Add(Notification, "Notification");
  values.Add(RewardedVideo, "RewardedVideo");
  values.Add(Banner, "Banner");
  values.Add(InApp, "InApp");
  values.Add(LtoInApp, "LtoInApp");
  values.Add(LtoSubscription, "LtoSubscription");
  values.Add(LtoExternal, "LtoExternal");
  values.Add(LtoCrossPromo, "LtoCrossPromo");
  values.Add(LtoRewardedVideo, "LtoRewardedVideo");
  values.Add(Bonus, "Bonus");
  values.Add(LtoBonus, "LtoBonus");
  values.Add(Mixed, "Mixed");
  values.Add(LtoMixed, "LtoMixed");
}

void DescribeEnum(Enum<ScreenKind>& values) {
  using enum ScreenKind;
  values.Add(Custom, "Custom");
  values.Add(Image, "Image");
  values.Add(NoUI, "NoUI");
  values.Add(Bundle, "Bundle");
  values.Add(SystemAlert, "SystemAlert");
  values.Add(Playable, "Playable");
  values.Add(NotificationAlert, "NotificationAlert");
}

void DescribeEnum(Enum<SplashKind>& values) {
  values.Add(SplashKind::No, "No");
  values.Add(SplashKind::Popup, "Popup");
  values.Add(SplashKind::LoaderSplash, "LoaderSplash");
}

void DescribeEnum(Enum<ProductKind>& values) {
  using enum ProductKind;
  values.Add(Consumable, "Consumable");
  values.Add(NonConsumable, "NonConsumable");
  values.Add(Subscription, "Subscription");
  values.Add(Rewarded, "Rewarded");
  values.Add(Bonus, "Bonus");
  values.Add(Info, "Info");
  values.Add(ExternalLink, "ExternalLink");
  values.Add(InternalLink, "InternalLink");
  values.Add(CrossPromo, "CrossPromo");
}

void DescribeEnum(Enum<DestinationKind>& values) {
  values.Add(DestinationKind::Application, "Application");
  values.Add(DestinationKind::Link, "Link");
}

void NumberRange::Describe(Type<NumberRange>& type) {
  type.Field("min", &NumberRange::Min);
  type.Field("max", &NumberRange::Max);
}

void PlanScreen::Describe(Type<PlanScreen>& type) {
  type.Field("type", &PlanScreen::Kind);
  type.Field("id", &PlanScreen::Id);
  type.Field("attributes", &PlanScreen::Attributes);
  type.Field("portraitUrl", &PlanScreen::PortraitUrl);
  type.Field("landscapeUrl", &PlanScreen::LandscapeUrl);
  type.Field("closeTimeout", &PlanScreen::CloseTimeout).Range(0, 3600);
  type.Field("backgroundColor", &PlanScreen::BackgroundColor);
  type.Field("backgroundOpacity", &PlanScreen::BackgroundOpacity).Range(0, 100);
  type.Field("blurred", &PlanScreen::Blurred);
}

void PlanSplash::Describe(Type<PlanSplash>& type) {
  type.Field("type", &PlanSplash::Kind);
  type.Field("minTime", &PlanSplash::MinTime).Range(0, 3600);
  type.Field("maxTime", &PlanSplash::MaxTime).Range(0, 3600);
  type.Field("exactTime", &PlanSplash::ExactTime).Range(0, 3600);
  type.Field("timeout", &PlanSplash::Timeout).Range(0, 3600);
  type.Field("forced", &PlanSplash::Forced);
  type.Field("attributes", &PlanSplash::Attributes);
}

void PlanDestination::Describe(Type<PlanDestination>& type) {
  type.Field("type", &PlanDestination::Kind);
  type.Field("value", &PlanDestination::Value);
  type.Field("packageName", &PlanDestination::PackageName);
}

void PlanResource::Describe(Type<PlanResource>& type) {
  type.Field("type", &PlanResource::Kind).Range(0, 1);
  type.Field("url", &PlanResource::Url);
}

void PlanProduct::Describe(Type<PlanProduct>& type) {
  type.Field("id", &PlanProduct::Id);
  type.Field("type", &PlanProduct::Kind);
  type.Field("count", &PlanProduct::Count).Range(0, 100);
  type.Field("payout", &PlanProduct::Payout);
  type.Field("link", &PlanProduct::Link);
  type.Field("packageName", &PlanProduct::PackageName);
  type.Field("promoUrl", &PlanProduct::PromoUrl);
  type.Field("creative", &PlanProduct::Creative);
}

void PlanCard::Describe(Type<PlanCard>& type) {
  type.Field("title", &PlanCard::Title);
  type.Field("text", &PlanCard::Text);
  type.Field("resource", &PlanCard::Resource);
  type.Field("actionButton", &PlanCard::ActionButton);
  type.Field("closeButton", &PlanCard::CloseButton);
  type.Field("attributes", &PlanCard::Attributes);
}

void PlanCampaign::Describe(Type<PlanCampaign>& type) {
  type.Field("name", &PlanCampaign::Name);
  type.Field("type", &PlanCampaign::Kind);
  type.Field("spots", &PlanCampaign::Spots);
  type.Field("params", &PlanCampaign::Params);
  type.Field("sessions", &PlanCampaign::Sessions);
  type.Field("sessionSeconds", &PlanCampaign::SessionSeconds);
  type.Field("minInterval", &PlanCampaign::MinInterval).Range(0, MostSeconds);
  type.Field("maxPerSession", &PlanCampaign::MaxPerSession).Range(0, 1'000'000);
  type.Field("maxTotal", &PlanCampaign::MaxTotal).Range(0, 1'000'000);
  type.Field("screen", &PlanCampaign::Screen);
  type.Field("splash", &PlanCampaign::Splash);
  type.Field("destination", &PlanCampaign::Destination);
  type.Field("position", &PlanCampaign::Position).Range(0, 1);
  type.Field("products", &PlanCampaign::Products);
}

void PlanBadge::Describe(Type<PlanBadge>& type) {
  type.Field("tag", &PlanBadge::Tag);
  type.Field("title", &PlanBadge::Title);
  type.Field("labelText", &PlanBadge::LabelText);
  type.Field("resource", &PlanBadge::Resource);
  type.Field("placeholder", &PlanBadge::Placeholder);
  type.Field("hasTimer", &PlanBadge::HasTimer);
  type.Field("lastMinutesTimer", &PlanBadge::LastMinutesTimer).Range(0, 1'000'000);
  type.Field("attributes", &PlanBadge::Attributes);
}

void PlanOffer::Describe(Type<PlanOffer>& type) {
  type.Field("name", &PlanOffer::Name);
  type.Field("spot", &PlanOffer::Spot);
  type.Field("start", &PlanOffer::Start);
  type.Field("end", &PlanOffer::End);
  type.Field("badge", &PlanOffer::Badge);
}

void PlanLimits::Describe(Type<PlanLimits>& type) {
  type.Field("globalInterval", &PlanLimits::GlobalInterval).Range(0, MostSeconds);
  type.Field("sessionsInterval", &PlanLimits::SessionsInterval).Range(0, MostSeconds);
  type.Field("interstitialInterval", &PlanLimits::InterstitialInterval).Range(0, MostSeconds);
  type.Field("rewardInterstitialInterval", &PlanLimits::RewardInterstitialInterval).Range(0, MostSeconds);
  type.Field("interstitialsPerSession", &PlanLimits::InterstitialsPerSession).Range(0, 1'000'000);
  type.Field("impressionsPerSession", &PlanLimits::ImpressionsPerSession).Range(0, 1'000'000);
}

void PlanFeatures::Describe(Type<PlanFeatures>& type) {
  type.Field("default", &PlanFeatures::Default);
  type.Field("current", &PlanFeatures::Current);
}

void PlanStore::Describe(Type<PlanStore>& type) {
  type.Field("currency", &PlanStore::Currency);
  type.Field("prices", &PlanStore::Prices);
}

void CampaignPlan::Describe(Type<CampaignPlan>& type) {
  type.Field("configDelay", &CampaignPlan::ConfigDelay).Range(0.02, 60);
  type.Field("featuresDelay", &CampaignPlan::FeaturesDelay).Range(0.02, 60);
  type.Field("features", &CampaignPlan::Features);
  type.Field("limits", &CampaignPlan::Limits);
  type.Field("campaigns", &CampaignPlan::Campaigns);
  type.Field("offers", &CampaignPlan::Offers);
  type.Field("store", &CampaignPlan::Store);
}

CampaignPlan ReadCampaignPlan(std::string_view text, std::string_view file) {
  CampaignPlan plan;
  // Read leniently so that every fault, a number out of its range too, is noted with its place, then refused.
  std::vector<std::string> faults;
  try {
    faults = ReadJson(plan, text, JsonMode{.Strict = true, .Lenient = true});
  } catch (const JsonError& failure) {
    throw JsonError(fmt::format("{}: {}", file, failure.what()));
  }
  if (!faults.empty()) throw JsonError(fmt::format("{}: {}", file, faults.front()));
  if (!plan.Features.Default.is_object() || !plan.Features.Current.is_object())
    throw JsonError(fmt::format("{}: features: not an object", file));
  std::set<std::string> names;
  for (size_t index = 0; index < plan.Campaigns.size(); ++index) {
    const PlanCampaign& campaign = plan.Campaigns[index];
    const std::string at = fmt::format("{}: at campaigns/{} \"{}\"", file, index, campaign.Name);
    CheckCampaign(campaign, at);
    if (!names.insert(campaign.Name).second) throw JsonError(at + ": the name is given twice");
    for (const auto& [key, condition] : campaign.Params.items()) {
      if (condition.is_object() && !IsRange(condition))
        throw JsonError(fmt::format("{}: params.{}: a range has only \"min\" and \"max\", as numbers", at, key));
    }
  }
  for (size_t index = 0; index < plan.Offers.size(); ++index) {
    const PlanOffer& offer = plan.Offers[index];
    const std::string at = fmt::format("{}: at offers/{} \"{}\"", file, index, offer.Name);
    if (offer.Name.empty() || offer.Spot.empty()) throw JsonError(at + ": needs a name and a spot");
    if (offer.End <= offer.Start) throw JsonError(at + ": ends before it starts");
    // The plugin tells offers' dates in 32-bit seconds.
    const auto limit = DateTime::FromUnix(std::chrono::seconds(INT32_MAX));
    if (offer.Start < DateTime::FromUnix({}) || offer.End > limit) throw JsonError(at + ": a date out of range");
  }
  const std::optional<StoreCurrency> currency = FindStoreCurrency(plan.Store.Currency);
  if (!currency) throw JsonError(fmt::format("{}: store.currency: the store has no \"{}\"", file, plan.Store.Currency));
  for (const auto& [product, price] : plan.Store.Prices) {
    try {
      ParseStorePrice(price, *currency);
    } catch (const ArgumentError& fault) {
      throw JsonError(fmt::format("{}: store.prices.{}: {}", file, product, fault.what()));
    }
  }
  return plan;
}

}  // namespace Kelvane::TovrikPlugin
