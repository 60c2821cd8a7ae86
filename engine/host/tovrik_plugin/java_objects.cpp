/*
 * Turns plan records and counters into the objects and JSON texts that the plugin hands back over
 * the Java bridge. An object is a JavaProxy with a class name and getters, and the getters hold
 * values fixed when it was built, so a later change to the plan or the state does not reach an
 * object already given out. The builders for screen, splash and destination feed CampaignObject,
 * which nests their results. Products and offers travel as JSON texts instead and share one form
 * for a resource. Nothing is kept here between calls.
 */
#include "engine/host/tovrik_plugin/java_objects.hpp"

namespace Kelvane::TovrikPlugin {
namespace {

constexpr std::string_view Model = "com.kelvane.tovrik.model.";

// Used where the model has a type or a position and not a bare integer. The class name is relative
// to Model: "campaign.ScreenType" becomes "com.kelvane.tovrik.model.campaign.ScreenType".
JavaObject ValueObject(std::string_view className, int64_t value) {
  auto object = std::make_shared<JavaProxy>(std::string(Model) + std::string(className));
  object->Define("getValue", [value](const JavaArguments&) { return JavaValue(value); });
  return object;
}

// Makes a getter that ignores its arguments. The value is moved into the closure, so the getter
// still works after UseDocument has replaced the plan that it came from. With an object as the
// value, repeated calls give the same nested object, not a new one.
template <class T>
JavaProxy::Method Answer(T value) {
  return [value = std::move(value)](const JavaArguments&) { return JavaValue(value); };
}

JavaObject ScreenObject(const PlanScreen& screen) {
  auto object = std::make_shared<JavaProxy>(std::string(Model) + "campaign.Screen");
  // Dumped to text, so the caller receives a string that it has to parse itself.
  object->Define("getAttributes", Answer(screen.Attributes.dump()));
  object->Define("getType", Answer(ValueObject("campaign.ScreenType", int64_t(screen.Kind))));
  object->Define("getScreenId", Answer(screen.Id));
  object->Define("getPortraitUrl", Answer(screen.PortraitUrl));
  object->Define("getLandscapeUrl", Answer(screen.LandscapeUrl));
  object->Define("getButtonCloseTimeout", Answer(screen.CloseTimeout));
  object->Define("getBgColor", Answer(screen.BackgroundColor));
  object->Define("getBgOpacity", Answer(int64_t(screen.BackgroundOpacity)));
  object->Define("getBgBlurred", Answer(screen.Blurred));
  return object;
}

JavaObject SplashObject(const PlanSplash& splash) {
  auto object = std::make_shared<JavaProxy>(std::string(Model) + "campaign.Splashscreen");
  object->Define("getType", Answer(ValueObject("campaign.SplashscreenType", int64_t(splash.Kind))));
  object->Define("getAttributes", Answer(splash.Attributes.dump()));
  object->Define("getMinTime", Answer(splash.MinTime));
  object->Define("getMaxTime", Answer(splash.MaxTime));
  object->Define("getExactTime", Answer(splash.ExactTime));
  object->Define("getTimeout", Answer(splash.Timeout));
  object->Define("isForced", Answer(splash.Forced));
  return object;
}

JavaObject DestinationObject(const PlanDestination& destination) {
  auto object = std::make_shared<JavaProxy>(std::string(Model) + "campaign.Destination");
  object->Define("getType", Answer(ValueObject("campaign.DestinationType", int64_t(destination.Kind))));
  object->Define("getValue", Answer(destination.Value));
  object->Define("getPackageName", Answer(destination.PackageName));
  return object;
}

Json ResourceJson(const PlanResource& resource) { return {{"type", resource.Kind}, {"url", resource.Url}}; }

}  // namespace

// Uses the same class name as CampaignObject but defines two getters. Products, screen and the
// rest come from the current campaign of the kind, which ProvideCampaignFor records before it
// builds this answer.
JavaObject ProvidedCampaign(const PlanCampaign& campaign) {
  auto object = std::make_shared<JavaProxy>(std::string(Model) + "campaign.Campaign");
  object->Define("getType", Answer(ValueObject("campaign.CampaignType", int64_t(campaign.Kind))));
  object->Define("getName", Answer(campaign.Name));
  return object;
}

// Builds the nested objects at once, not when they are asked for. Products are written as they
// stand in the argument, so any filter by date has to run before this call, as
// GetCurrentUntypedCampaign does on its copy.
JavaObject CampaignObject(const PlanCampaign& campaign) {
  auto object = std::make_shared<JavaProxy>(std::string(Model) + "campaign.Campaign");
  object->Define("getType", Answer(ValueObject("campaign.CampaignType", int64_t(campaign.Kind))));
  object->Define("getName", Answer(campaign.Name));
  object->Define("getProducts", Answer(ProductsJson(campaign.Products)));
  object->Define("getScreen", Answer(ScreenObject(campaign.Screen)));
  object->Define("getSplashscreen", Answer(SplashObject(campaign.Splash)));
  object->Define("getDestination", Answer(DestinationObject(campaign.Destination)));
  object->Define("getPosition", Answer(ValueObject("campaign.BannerPosition", campaign.Position)));
  return object;
}

JavaObject LimitsObject(const PlanLimits& limits) {
  auto object = std::make_shared<JavaProxy>(std::string(Model) + "config.Limits");
  object->Define("getGlobalInterval", Answer(limits.GlobalInterval));
  object->Define("getSessionsInterval", Answer(limits.SessionsInterval));
  object->Define("getInterstitialInterval", Answer(limits.InterstitialInterval));
  object->Define("getRewardInterstitialInterval", Answer(limits.RewardInterstitialInterval));
  object->Define("getInterstitialPerSession", Answer(int64_t(limits.InterstitialsPerSession)));
  object->Define("getImpressionPerSession", Answer(int64_t(limits.ImpressionsPerSession)));
  return object;
}

// The session numbers depend on state.Sessions: a counter with Total 7, SessionCount 2 and Session
// 4 gives 7 in all, but 0 for the session once Sessions is 5.
JavaObject ImpressionObject(const PlanCampaign& campaign, const PluginState& state, const std::string& spot) {
  // Looks up with find because the state is const and operator[] would insert. A campaign not yet
  // shown, or a spot not yet visited, reads as a counter of zeros.
  const auto counter = [](const std::map<std::string, Counter>& counters, const std::string& key) {
    const auto found = counters.find(key);
    return found == counters.end() ? Counter() : found->second;
  };
  const Counter shown = counter(state.Impressions, campaign.Name);
  const Counter visits = counter(state.Visits, spot);
  auto object = std::make_shared<JavaProxy>(std::string(Model) + "impression.Impression");
  object->Define("getParametersJsonString", Answer(std::string("{}")));
  object->Define("getCampaignName", Answer(campaign.Name));
  object->Define("getImpressionNumber", Answer(int64_t(shown.Total)));
  object->Define("getSessionImpressionNumber", Answer(int64_t(shown.InSession(state.Sessions))));
  object->Define("getCampaignTypeImpressionNumber", Answer(int64_t(shown.Total)));
  object->Define("getCampaignTypeSessionImpressionNumber", Answer(int64_t(shown.InSession(state.Sessions))));
  object->Define("getEventName", Answer(spot));
  object->Define("getEventNumber", Answer(int64_t(visits.Total)));
  object->Define("getSessionEventNumber", Answer(int64_t(visits.InSession(state.Sessions))));
  return object;
}

// One time serves as both local and remote, so a caller that works out the offset between the two
// clocks gets zero.
JavaObject SyncTimeObject(int64_t unixMillis) {
  auto object = std::make_shared<JavaProxy>(std::string(Model) + "config.ContextSyncTime");
  object->Define("getLocalTimeMillis", Answer(unixMillis));
  object->Define("getRemoteTimeMillis", Answer(unixMillis));
  return object;
}

// The class name must be complete: no Model prefix is added, since the environment class lies in
// the network package and not under the model.
JavaObject EnumConstant(std::string className, std::string text) {
  auto object = std::make_shared<JavaProxy>(std::move(className));
  object->Define("toString", Answer(std::move(text)));
  return object;
}

// Keeps the order of the plan; an empty list gives "[]". The keys count, link,
// promoAppPackageName, promoAppUrl and cardCreative are left out where they do not apply, so a
// reader has to test for them.
std::string ProductsJson(const std::vector<PlanProduct>& products) {
  Json list = Json::array();
  for (const PlanProduct& product : products) {
    // The reference points into the list and holds until the next product is appended, which may
    // move the elements. The optional keys below are therefore added within the same pass.
    Json& entry = list.emplace_back(
        Json{{"productId", product.Id}, {"productContext", product.Payout}, {"productType", int(product.Kind)}});
    if (product.Kind == ProductKind::Rewarded) entry["count"] = product.Count;
    if (!product.Link.empty()) entry["link"] = product.Link;
    if (!product.PackageName.empty()) entry["promoAppPackageName"] = product.PackageName;
    if (!product.PromoUrl.empty()) entry["promoAppUrl"] = product.PromoUrl;
    if (const auto& card = product.Creative) {
      // The attributes become a string inside the JSON, to be parsed a second time by the reader.
      // A card without a resource keeps the key, with null as its value.
      entry["cardCreative"] = {{"attributes", card->Attributes.dump()},
                               {"title", card->Title},
                               {"labelText", card->Text},
                               {"resource", card->Resource ? ResourceJson(*card->Resource) : Json()},
                               {"actionButton", card->ActionButton},
                               {"closeButton", card->CloseButton}};
    }
  }
  return list.dump();
}

// Unlike a product, an offer has a fixed set of keys; a badge without a resource gives null there.
Json OfferJson(const PlanOffer& offer) {
  const PlanBadge& badge = offer.Badge;
  // The cast drops the fraction, so 1.9 seconds since the Unix epoch is written as 1.
  const auto seconds = [](DateTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.ToUnix()).count();
  };
  return {{"name", offer.Name},
          {"spot", offer.Spot},
          {"startTimeSec", seconds(offer.Start)},
          {"endTimeSec", seconds(offer.End)},
          {"badgeCreative",
           {{"attributes", badge.Attributes.dump()},
            {"tag", badge.Tag},
            {"title", badge.Title},
            {"labelText", badge.LabelText},
            {"resource", badge.Resource ? ResourceJson(*badge.Resource) : Json()},
            {"placeholder", badge.Placeholder},
            {"hasTimer", badge.HasTimer},
            {"lastMinutesTimer", badge.LastMinutesTimer}}}};
}

// Reads through the pointers during the call and keeps none of them. They must not be null, and
// the plan that they point into must not be replaced meanwhile.
std::string OffersJson(const std::vector<const PlanOffer*>& offers) {
  Json list = Json::array();
  for (const PlanOffer* offer : offers) list.push_back(OfferJson(*offer));
  return list.dump();
}

}  // namespace Kelvane::TovrikPlugin
