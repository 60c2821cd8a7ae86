/*
 * Reads the campaigns document into a CampaignPlan and refuses what the plugin could not act on.
 * ReadCampaignPlan parses the text, takes the campaign and offer lists out, and reads the rest as
 * a whole, where one fault ends the read. ReadEntries then reads the lists entry by entry, where a
 * fault costs only that entry. The Describe functions tie the document's keys to members and give
 * the bounds of single numbers; CheckCampaign and CheckOffer hold the rules that span several
 * values, and run only on entries that read without fault.
 */
#include "engine/host/tovrik_plugin/campaign_plan.hpp"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/base/log.hpp"
#include "engine/describe/custom_values.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/describe/json.hpp"
#include "engine/describe/type.hpp"
#include "engine/host/payout_count.hpp"

namespace Kelvane::TovrikPlugin {
namespace {

// Ten years of 365 days, 315,360,000 seconds: the upper bound of the intervals between shows.
constexpr double MostSeconds = 10 * 365 * 24 * 3600.0;

// Tells a range from other objects: {"min": 3} is one, while {"min": "3"}, {"least": 3} and {} are
// not. One bound is enough, and the order of the two is not looked at.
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
    // Mixed campaigns and those without products both end here, so an empty result alone does not
    // say which it is; HasProducts tells them apart.
    default:
      return std::nullopt;
  }
}

// A new kind of campaign that holds products must be named here or in ProductsOf, or CheckCampaign
// will refuse its products.
bool HasProducts(CampaignKind kind) {
  return ProductsOf(kind) || kind == CampaignKind::Mixed || kind == CampaignKind::LtoMixed;
}

// Throws JsonError at the first rule broken, with `at` before the problem, so a campaign with
// several faults shows them one at a time. The order matters: that a value is an object is settled
// before its keys are read.
void CheckCampaign(const PlanCampaign& campaign, const std::string& at) {
  const auto fault = [&at](std::string_view problem) { throw JsonError(fmt::format("{}: {}", at, problem)); };
  if (campaign.Name.empty()) fault("has no name");
  // None is the member's default, so a campaign that gives no type is caught here as well as one
  // that names None.
  if (campaign.Kind == CampaignKind::None) fault("has no type");
  if (campaign.Spots.empty()) fault("answers no spot");
  if (std::ranges::any_of(campaign.Spots, &std::string::empty)) fault("names an empty spot");
  if (!campaign.Params.is_object()) fault("params: not an object");
  if (!campaign.Screen.Attributes.is_object() || !campaign.Splash.Attributes.is_object())
    fault("attributes: not an object");
  const bool hasProducts = HasProducts(campaign.Kind);
  if (hasProducts && campaign.Products.empty()) fault("has no products");
  if (!hasProducts && !campaign.Products.empty()) fault("cannot have products");
  // Empty for a mixed campaign, whose products may then be of different kinds; the test in the
  // loop is skipped for it.
  const auto kinds = ProductsOf(campaign.Kind);
  std::set<std::string> ids;
  for (const PlanProduct& product : campaign.Products) {
    if (product.Id.empty()) fault("a product has no id");
    // Ids need to be unique only within their campaign, since the set is made anew for each one.
    if (!ids.insert(product.Id).second) fault(fmt::format("the product id \"{}\" is given twice", product.Id));
    if (kinds && !kinds->contains(product.Kind))
      fault(fmt::format("the product \"{}\" is not of a kind that this campaign holds", product.Id));
    if (!product.Payout.is_object()) fault(fmt::format("the product \"{}\": payout: not an object", product.Id));
    // Equal dates are refused too: RunsAt includes the start and excludes the end, so such a
    // product would never run. With either date left out there is nothing to compare.
    if (product.Start && product.End && *product.End <= *product.Start)
      fault(fmt::format("the product \"{}\" ends before it starts", product.Id));
    // Comes after the object check because value() throws the JSON library's own type error on
    // anything else, which ReadEntries does not catch as a JsonError. A payout without "items"
    // passes null on. The text that comes back is the place of the bad count under payout/items,
    // and is empty when there is none.
    if (const std::string count = UnsoundPayoutCount(product.Payout.value("items", Json())); !count.empty())
      fault(fmt::format("the product \"{}\": payout/items/{}: not a whole number from 0 to {}", product.Id, count,
                        MostPayoutCount));
  }
  for (const auto& [key, condition] : campaign.Params.items()) {
    // A parameter that is no object is a value to be equalled and passes as it is. An object can
    // only mean a range, so a misspelt bound is refused here instead of becoming a condition that
    // is never met.
    if (condition.is_object() && !IsRange(condition))
      fault(fmt::format("params.{}: a range has only \"min\" and \"max\", as numbers", key));
  }
}

}  // namespace

// Each name is tied to its enumerator and not to its position, so the gap in the numbers between
// Subscription, 0, and Interstitial, 2, does no harm. A kind added to the enum needs a line here
// to have a name.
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
  // A number outside its Range counts as a fault of the entry when read by ReadEntries: a
  // closeTimeout of 3601 costs the whole campaign, and is not clamped to 3600.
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
  // The two kinds are plain numbers here, unlike the other "type" fields, which go by the names of
  // an enum.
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
  // Both are optional in the product, so leaving one out opens that side of the time in which it
  // runs.
  type.Field("start", &PlanProduct::Start);
  type.Field("end", &PlanProduct::End);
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
  // Stays raw JSON, as its keys are the parameters of whichever spot is asked; CheckCampaign looks
  // at its shape afterwards.
  type.Field("params", &PlanCampaign::Params);
  type.Field("sessions", &PlanCampaign::Sessions);
  type.Field("sessionSeconds", &PlanCampaign::SessionSeconds);
  // The bounds of these three start at 0, which for the two counts means no limit.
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
  type.Field("levels", &PlanOffer::Levels);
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
  // The lower bound keeps both delays above zero, so neither report can fall on the start itself.
  type.Field("configDelay", &CampaignPlan::ConfigDelay).Range(0.02, 60);
  type.Field("featuresDelay", &CampaignPlan::FeaturesDelay).Range(0.02, 60);
  type.Field("features", &CampaignPlan::Features);
  type.Field("limits", &CampaignPlan::Limits);
  // ReadCampaignPlan takes both lists out beforehand when they are arrays, so these two fields
  // meet only a value of another shape. File has no field, as it is set from the argument and not
  // from the document.
  type.Field("campaigns", &CampaignPlan::Campaigns);
  type.Field("offers", &CampaignPlan::Offers);
  type.Field("store", &CampaignPlan::Store);
}

namespace {

// Holds an offer to stricter dates than a product: both are needed, and the end must come after
// the start.
void CheckOffer(const PlanOffer& offer, const std::string& at) {
  if (offer.Name.empty() || offer.Spot.empty()) throw JsonError(at + ": needs a name and a spot");
  if (offer.End <= offer.Start) throw JsonError(at + ": ends before it starts");
  // Equal bounds are allowed: 5 and 5 hold level 5 alone. A missing bound leaves that side open.
  if (offer.Levels.Min && offer.Levels.Max && *offer.Levels.Max < *offer.Levels.Min)
    throw JsonError(at + ": levels: the least is above the most");
  // The plugin tells offers' dates in 32-bit seconds.
  const auto limit = DateTime::FromUnix(std::chrono::seconds(INT32_MAX));
  // One test at each end is enough, because the start is already known to lie before the end.
  if (offer.Start < DateTime::FromUnix({}) || offer.End > limit) throw JsonError(at + ": a date out of range");
}

/// Takes the list `key` out of the document, so that each of its entries reads on its own.
Json TakeList(Json& document, const char* key) {
  // A list that is missing gives an empty array. One of another shape stays in the document, for
  // the plan's own read to judge. The object test comes first because indexing another kind of
  // value by key throws.
  if (!document.is_object() || !document.contains(key) || !document[key].is_array()) return Json::array();
  Json list = std::move(document[key]);
  // The move leaves a null under the key, which the read of the plan would otherwise meet.
  document.erase(key);
  return list;
}

/// Reads each entry of `list` with `check`, and leaves out those at fault or whose name came before, logging why.
template <class Entry>
std::vector<Entry> ReadEntries(const Json& list, std::string_view file, const char* key,
                               void (*check)(const Entry&, const std::string&)) {
  // Entries keep the document's order, which for campaigns decides which one answers a spot first.
  std::vector<Entry> entries;
  std::set<std::string> names;
  for (size_t index = 0; index < list.size(); ++index) {
    const Json& node = list[index];
    const std::string place = fmt::format("{}: at {}/{}", file, key, index);
    // The name is taken from the raw node, because the entry may fail before its own name is read.
    // Without a name that is text, the quotes stay empty and the index alone tells the place.
    const std::string at = fmt::format(
        "{} \"{}\"", place,
        node.is_object() && node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "");
    Entry entry;
    std::string fault;
    try {
      JsonReader reader(JsonMode{.Strict = true, .Lenient = true});
      reader.Read(entry, node);
      // Values that the reader passed over make the entry faulty as well; the first of them stands
      // for the rest.
      if (!reader.Skipped.empty()) reader.Fail(reader.Skipped.front());
    } catch (const JsonError& failure) {
      // A fault of the entry's values is placed under the entry.
      fault = failure.what();
      // A fault that begins with "at " carries a path within the entry, which is joined to the
      // entry's own: for campaign 2, "at screen/id" becomes "at campaigns/2/screen/id" after the
      // file's name. Other faults get the place and the name in front.
      fault =
          fault.starts_with("at ") ? fmt::format("{}/{}", place, fault.substr(3)) : fmt::format("{}: {}", at, fault);
    }
    try {
      // The check must report by JsonError, as another exception would leave this function and end
      // the whole read.
      if (fault.empty()) check(entry, at);
      // The name is claimed only after the check has passed, so a faulty entry does not block a
      // later one of the same name. Of two sound ones the first stays.
      if (fault.empty() && !names.insert(entry.Name).second) throw JsonError(at + ": the name is given twice");
    } catch (const JsonError& failure) {
      fault = failure.what();
    }
    if (fault.empty()) {
      entries.push_back(std::move(entry));
    } else {
      Log::Error(fmt::format("Left out: {}", fault));
    }
  }
  return entries;
}

}  // namespace

// Compares the spot's exact text and nothing else: a campaign counts even if its parameters,
// sessions or limits would keep it from being shown.
bool CampaignPlan::NamesSpot(std::string_view spot) const {
  return std::ranges::any_of(Campaigns, [spot](const PlanCampaign& campaign) {
    return std::ranges::find(campaign.Spots, spot) != campaign.Spots.end();
  });
}

CampaignPlan ReadCampaignPlan(std::string_view text, std::string_view file) {
  Json document;
  try {
    document = ParseJson(text);
  } catch (const JsonError& failure) {
    // The parser knows only the text, so the file's name is added here; the later faults get it
    // likewise.
    throw JsonError(fmt::format("{}: {}", file, failure.what()));
  }
  // Each campaign and offer reads on its own, so that one at fault costs only itself.
  const Json campaigns = TakeList(document, "campaigns");
  // Both lists must be out before the plan is read, or one bad campaign would refuse the whole
  // document.
  const Json offers = TakeList(document, "offers");
  CampaignPlan plan;
  // Read leniently so that every fault, a number out of its range too, is noted with its place, then refused.
  try {
    JsonReader reader(JsonMode{.Strict = true, .Lenient = true});
    reader.Read(plan, document);
    if (!reader.Skipped.empty()) throw JsonError(reader.Skipped.front());
  } catch (const JsonError& failure) {
    throw JsonError(fmt::format("{}: {}", file, failure.what()));
  }
  // Both members are raw JSON, which can hold a value of another type, so their shape is tested
  // after the read.
  if (!plan.Features.Default.is_object() || !plan.Features.Current.is_object())
    throw JsonError(fmt::format("{}: features: not an object", file));
  // Campaigns and offers are read with separate sets of names, so an offer may share its name with
  // a campaign.
  plan.Campaigns = ReadEntries<PlanCampaign>(campaigns, file, "campaigns", CheckCampaign);
  plan.Offers = ReadEntries<PlanOffer>(offers, file, "offers", CheckOffer);
  plan.File = file;
  return plan;
}

}  // namespace Kelvane::TovrikPlugin
