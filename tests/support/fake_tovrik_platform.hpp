/*
 * Stands in for the platform beneath TovrikManager: getters return what a test put in the public
 * fields, and calls leave lines of text to compare. Install() puts a new one under the facade and
 * returns a reference, through which the test sets answers and reads the records. The records are
 * split in three: Asked for campaign requests, Tracked for custom events and Calls for other
 * recorded actions. Methods with an empty body, and queries other than CampaignFor, leave no line.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/describe/enum_info.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Tovrik {

/// A marketing SDK whose answers a test sets: the campaigns per spot, the features, the offers and the screen's
/// orientation. It writes down every call it is given.
class FakeTovrikPlatform final : public TovrikPlatformAPI {
 public:
  /// Starts the facade afresh on a new platform, and forgets the calls of the start; the facade owns the platform, and
  /// the test keeps this reference. A test that checks the start itself starts the facade on one of its own.
  static FakeTovrikPlatform& Install() {
    // The earlier platform goes with the earlier facade, so a reference from a previous Install()
    // must not be used after this.
    TovrikManager::Shutdown();
    auto platform = std::make_unique<FakeTovrikPlatform>();
    // Taken before the pointer is moved away; the move hands over ownership and leaves the object
    // where it is, so the reference stays good.
    FakeTovrikPlatform& fake = *platform;
    TovrikManager::InitializeWith(std::move(platform), {});
    // Only the lines are dropped. What the start changed in the fields, such as Started, remains.
    fake.Calls.clear();
    return fake;
  }

  /// Asked spots, with their parameters written "key=value" in order.
  std::vector<std::string> Asked;
  /// Everything else, one line a call: its name and arguments.
  std::vector<std::string> Calls;
  /// The game's events, with their parameters written "key=value" in order.
  std::vector<std::string> Tracked;
  // A spot that isn't here gets null from CampaignFor. An entry that holds null also gives null
  // there, yet IsCampaignAvailable says true, as it looks at the key alone.
  std::map<std::string, std::shared_ptr<ICampaign>> Campaigns;
  /// Spots at which asking throws.
  std::set<std::string> Failing;
  /// The remote features' default and current documents.
  std::string DefaultText = "{}", CurrentText = "{}";
  // Returned as they are; completing an offer doesn't take it off, so a test that wants it gone
  // removes it itself.
  std::vector<LtoInfo> Offers;
  bool Portrait = true;
  /// The SDK was initialized.
  bool Started = false;
  // Independent of InitializeSdk, which ignores the client id it is given.
  std::string ClientIdValue;
  int Session = 1;
  ContextSyncTime SyncTime;

  /// Told of each completed offer as the SDK keeps it, where a test looks at what a kill at that moment leaves.
  std::function<void()> OnCompleteOffer;

  void CompleteOffer(const std::string& offerName) override {
    // The line is written before the hook runs, so the hook already finds the completion in Calls.
    // An empty hook is skipped.
    Calls.push_back("CompleteOffer " + offerName);
    if (OnCompleteOffer) OnCompleteOffer();
  }
  std::vector<LtoInfo> ActiveLtoOffers() override { return Offers; }

  Tovrik::Environment Environment() const override { return _environment; }
  void SetEnvironment(Tovrik::Environment environment) override {
    // The line has no value; the new environment is read back through Environment(). Logging and
    // the authorization status work the same way.
    Calls.push_back("SetEnvironment");
    _environment = environment;
  }
  bool IsLoggingEnabled() const override { return _logging; }
  void SetLoggingEnabled(bool enabled) override {
    Calls.push_back("SetLoggingEnabled");
    _logging = enabled;
  }
  // The referrer and Adjust ids aren't kept: after a set, the getters still give empty text.
  std::string ReferrerId() const override { return {}; }
  void SetReferrerId(const std::string&) override {}
  std::string AdjustId() const override { return {}; }
  void SetAdjustId(const std::string&) override {}
  bool IsPortrait() const override { return Portrait; }
  ContextSyncTime LastContextSyncTime() const override { return SyncTime; }
  // Every limit has its default value, whatever a test sets elsewhere.
  Tovrik::Limits Limits() const override { return {}; }
  std::string ClientId() const override { return ClientIdValue; }
  int SessionNumber() const override { return Session; }
  Tovrik::AuthorizationStatus AuthorizationStatus() const override { return _status; }
  void SetAuthorizationStatus(Tovrik::AuthorizationStatus status) override {
    Calls.push_back("SetAuthorizationStatus");
    _status = status;
  }

  std::string DefaultFeatures() const override { return DefaultText; }
  std::string CurrentFeatures() const override { return CurrentText; }

  bool IsSdkInitialized() const override { return Started; }
  void InitializeSdk(const std::string& appName, const std::string&, const std::string&) override {
    // Only the app's name is written; the other two arguments are dropped.
    Calls.push_back("InitializeSdk " + appName);
    Started = true;
  }
  // Leaves no line, unlike ResetAndForceUpdate, so a test can't see it in Calls.
  void Reset() override {}
  void Setup() override { Calls.push_back("Setup"); }
  void Sync() override { Calls.push_back("Sync"); }
  void ResetAndForceUpdate() override { Calls.push_back("ResetAndForceUpdate"); }
  void TweakAnalyticsConfig(int eventsGroupSize, int syncTimeInterval) override {
    Calls.push_back(fmt::format("TweakAnalyticsConfig size={} interval={}", eventsGroupSize, syncTimeInterval));
  }
  void ResetAnalyticsConfig() override { Calls.push_back("ResetAnalyticsConfig"); }
  void TweakUserLocale(const std::string& languageTag) override { Calls.push_back("TweakUserLocale " + languageTag); }
  void SetMediaSource(const std::string&, const std::string&, const std::string&) override {}
  void SetAttStatus(bool) override {}
  void SetupConversionTracker(const std::string& revenuePerCountryPath, const std::string& revenueLevelsPath,
                              const std::string& defaultCurrencyRatesPath,
                              const std::string& subscriptionMultipliersPath) override {
    Calls.push_back("SetupConversionTracker " + revenuePerCountryPath + " " + revenueLevelsPath + " " +
                    defaultCurrencyRatesPath + " " + subscriptionMultipliersPath);
  }

  std::shared_ptr<ICampaign> CampaignFor(const std::string& eventName, const CustomParams& customParams,
                                         bool) override {
    std::string line = eventName;
    // Values of every type are written here: the spot "shop" with mode "zoo" and level 3 gives
    // "shop level=3 mode=zoo" when the parameters are ordered by key.
    for (const auto& [key, value] : customParams) line += " " + key + "=" + Text(value);
    // Recorded before the failure check, so a spot that throws still shows up as asked.
    Asked.push_back(line);
    if (Failing.contains(eventName)) throw Error("The plugin failed at " + eventName);
    const auto found = Campaigns.find(eventName);
    return found == Campaigns.end() ? nullptr : found->second;
  }
  CampaignImpression LastImpressionFor(CampaignType, const std::string&, const std::string&) override { return {}; }
  // Neither records the question nor looks at Failing, so it can answer true for a spot at which
  // CampaignFor throws.
  bool IsCampaignAvailable(const std::string&, const std::string& eventName, const CustomParams&) override {
    return Campaigns.contains(eventName);
  }
  // The callback isn't kept, so no campaign update ever arrives from this platform.
  void SubscribeCampaignUpdates(const std::string&, std::function<void(std::shared_ptr<ICampaign>)>) override {}
  void UnsubscribeCampaignUpdates(const std::string&) override {}
  void OpenCrossPromoCampaign(const PromoCampaign&) override {}

  void SetGameMode(const std::string&) override {}
  void SetGameLevel(int) override {}
  void SetGameMaxLevel(int) override {}
  void SetUserEmail(const std::string&) override {}

  void TrackAppLaunch() override { Calls.push_back("TrackAppLaunch"); }
  void TrackCustomEvent(const std::string& eventName, const CustomParams& customParams) override {
    std::string line = eventName;
    for (const auto& [key, value] : customParams) {
      // Only text parameters are written, and others are passed over without a trace: "win" with
      // mode "zoo" and level 3 gives "win mode=zoo". CampaignFor, in contrast, writes every type.
      if (const auto* text = std::get_if<std::string>(&value)) line += " " + key + "=" + *text;
    }
    Tracked.push_back(std::move(line));
  }
  void TrackImpression(CampaignType type) override { Calls.push_back("TrackImpression " + Name(type)); }
  void TrackParentCampaignImpression(CampaignType type) override {
    Calls.push_back("TrackParentCampaignImpression " + Name(type));
  }
  // Leaves no line, so product impressions don't appear among the tracked calls.
  void TrackProductsImpression(CampaignType, const std::vector<std::string>&) override {}
  void TrackAdsImpression(CampaignType type, const IAdsImpression&) override {
    // The campaign's type is kept, the details of the impression are not.
    Calls.push_back("TrackAdsImpression " + Name(type));
  }
  void TrackImpressionFailFor(CampaignType type, const std::string& reason) override {
    Calls.push_back("TrackImpressionFailFor " + Name(type) + " " + reason);
  }
  void TrackClickFor(CampaignType type) override { Calls.push_back("TrackClickFor " + Name(type)); }
  void TrackAdsClickFor(CampaignType type) override { Calls.push_back("TrackAdsClickFor " + Name(type)); }
  void TrackProductClickFor(CampaignType type, const std::string& productId) override {
    Calls.push_back("TrackProductClickFor " + Name(type) + " " + productId);
  }
  void TrackAdsProductClickFor(CampaignType, const std::string&) override {}
  void TrackIncomeTransaction(const std::string& source, const std::vector<BonusInfo>& bonuses,
                              const std::optional<ProductInfo>& product) override {
    std::string line = "TrackIncomeTransaction " + source;
    // Each bonus is written as name, amount gained and balance afterwards: 5 coins that bring the
    // balance to 20 give " coins+5=20".
    for (const BonusInfo& bonus : bonuses)
      line += fmt::format(" {}+{}={}", bonus.BonusName, bonus.Quantity, bonus.FinalBalance);
    // Without a product this part is missing altogether. A product without price and currency is
    // written with "null" for each, as in " product=pack/null/null".
    if (product) {
      line += fmt::format(" product={}/{}/{}", product->ProductId, product->Price.value_or("null"),
                          product->Currency.value_or("null"));
    }
    Calls.push_back(line);
  }
  void TrackExpenseTransaction(const std::vector<BonusInfo>& bonuses) override {
    std::string line = "TrackExpenseTransaction";
    // The same form as for income but with a minus, so 5 coins spent down to 15 give "
    // coins-5=15".
    for (const BonusInfo& bonus : bonuses)
      line += fmt::format(" {}-{}={}", bonus.BonusName, bonus.Quantity, bonus.FinalBalance);
    Calls.push_back(line);
  }
  void TrackRewardGranted(const std::string& productId) override { Calls.push_back("TrackRewardGranted " + productId); }
  void TrackFreeBonusGranted(const std::string& productId) override {
    Calls.push_back("TrackFreeBonusGranted " + productId);
  }
  void TrackOrdinaryProductUsed(const std::string& productId) override {
    Calls.push_back("TrackOrdinaryProductUsed " + productId);
  }

  // The content queries find nothing: an empty list here, and no item from the two below.
  std::vector<ContentItem> GetContentList(const std::string&, const std::string&,
                                          const std::vector<std::string>&) override {
    return {};
  }
  std::optional<ContentItem> GetEarliestContent(const std::string&, const std::string&) override { return {}; }
  std::optional<ContentItem> GetLatestContent(const std::string&, const std::string&) override { return {}; }

 private:
  // Returned as std::string so that callers can join it to a literal with "+".
  static std::string Name(CampaignType type) { return NameOf(type); }
  // Turns a parameter of any type into the text after "=".
  static std::string Text(const AttributeValue& value) {
    return std::visit(
        [](const auto& typed) -> std::string {
          using T = std::decay_t<decltype(typed)>;
          // The branches are chosen at compile time for each alternative. T has to be decayed, as
          // the visitor takes a const reference and the comparisons with plain types would fail
          // otherwise. No value gives "null", a flag "true" or "false", text itself, and a number
          // its digits; any other alternative becomes the word "json", so its content can't be
          // compared.
          if constexpr (std::is_same_v<T, std::monostate>)
            return "null";
          else if constexpr (std::is_same_v<T, bool>)
            return typed ? "true" : "false";
          else if constexpr (std::is_same_v<T, std::string>)
            return typed;
          else if constexpr (std::is_arithmetic_v<T>)
            return fmt::format("{}", typed);
          else
            return "json";
        },
        value);
  }

  // These starting values hold until a setter changes them, and a new Install() brings them back.
  Tovrik::Environment _environment = Tovrik::Environment::Staging;
  Tovrik::AuthorizationStatus _status = Tovrik::AuthorizationStatus::Authorized;
  bool _logging = false;
};

}  // namespace Kelvane::Tovrik
