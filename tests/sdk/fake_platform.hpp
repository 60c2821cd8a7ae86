/*
 * Stands in for the native platform in the SDK's tests, so that no device service is needed. Tests
 * set the public fields to choose the answers, run the SDK, then read the log of calls to see what
 * reached the platform and in which order. A few setters keep their value for the matching getter,
 * while many other methods do nothing or give an empty answer, and those leave no entry in the
 * log.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/tovrik_platform_api.hpp"

namespace Kelvane::Tovrik {

/// A platform whose answers a test sets, and which notes every call that reaches it by name.
class FakePlatform final : public TovrikPlatformAPI {
 public:
  // Feature texts, returned unchanged. Empty is the state before any features have arrived, so a
  // test that needs them sets the text before it starts the SDK.
  std::string DefaultText, CurrentText;
  std::vector<LtoInfo> Offers;
  // In order of arrival, each entry is the method's name followed by the arguments it notes,
  // parted by spaces, such as "TrackProductClickFor gems". The log is not emptied here, so entries
  // add up over a test.
  std::vector<std::string> Calls;
  bool Portrait = true;
  bool Started = false;

  // Only noted: the offer stays in Offers until the test takes it out.
  void CompleteOffer(const std::string& offerName) override { Calls.push_back("CompleteOffer " + offerName); }
  // Gives a copy, so a later change to Offers shows at the next call and not in a list already
  // handed out.
  std::vector<LtoInfo> ActiveLtoOffers() override { return Offers; }

  // The type is written with its namespace because inside the class the plain name means this
  // method. The same holds for Limits and AuthorizationStatus.
  Tovrik::Environment Environment() const override { return _environment; }
  void SetEnvironment(Tovrik::Environment environment) override {
    Calls.push_back("SetEnvironment");
    _environment = environment;
  }
  bool IsLoggingEnabled() const override { return _logging; }
  void SetLoggingEnabled(bool enabled) override {
    Calls.push_back("SetLoggingEnabled");
    _logging = enabled;
  }
  std::string ReferrerId() const override { return {}; }
  // The value is dropped, so the getter above stays empty whatever was set. The Adjust id works
  // the same way.
  void SetReferrerId(const std::string&) override {}
  std::string AdjustId() const override { return {}; }
  void SetAdjustId(const std::string&) override {}
  bool IsPortrait() const override { return Portrait; }
  ContextSyncTime LastContextSyncTime() const override { return {}; }
  Tovrik::Limits Limits() const override { return {}; }
  // Fixed, so that texts or requests built from the client and session are the same in each run.
  std::string ClientId() const override { return "client"; }
  int SessionNumber() const override { return 3; }
  Tovrik::AuthorizationStatus AuthorizationStatus() const override { return _status; }
  void SetAuthorizationStatus(Tovrik::AuthorizationStatus status) override {
    Calls.push_back("SetAuthorizationStatus");
    _status = status;
  }

  std::string DefaultFeatures() const override { return DefaultText; }
  std::string CurrentFeatures() const override { return CurrentText; }

  bool IsSdkInitialized() const override { return Started; }
  // Only the app name reaches the log; the other two arguments are ignored. From here on
  // IsSdkInitialized answers true.
  void InitializeSdk(const std::string& appName, const std::string&, const std::string&) override {
    Calls.push_back("InitializeSdk " + appName);
    Started = true;
  }
  // Does not undo InitializeSdk: Started, the log and the stored settings stay as they are.
  void Reset() override {}
  void Setup() override { Calls.push_back("Setup"); }
  void Sync() override {}
  void ResetAndForceUpdate() override {}
  void TweakAnalyticsConfig(int, int) override {}
  void ResetAnalyticsConfig() override {}
  void TweakUserLocale(const std::string&) override {}
  void SetMediaSource(const std::string&, const std::string&, const std::string&) override {}
  void SetAttStatus(bool) override {}
  void SetupConversionTracker(const std::string& revenuePerCountryPath, const std::string& revenueLevelsPath,
                              const std::string& defaultCurrencyRatesPath,
                              const std::string& subscriptionMultipliersPath) override {
    // The four paths are joined in the order of the parameters. An empty path still leaves its
    // space, so it shows as two spaces in a row.
    Calls.push_back("SetupConversionTracker " + revenuePerCountryPath + " " + revenueLevelsPath + " " +
                    defaultCurrencyRatesPath + " " + subscriptionMultipliersPath);
  }

  // No campaign exists for any placement, which leads callers down their path for a missing
  // campaign.
  std::shared_ptr<ICampaign> CampaignFor(const std::string&, const CustomParams&, bool) override { return nullptr; }
  CampaignImpression LastImpressionFor(CampaignType, const std::string&, const std::string&) override { return {}; }
  bool IsCampaignAvailable(const std::string&, const std::string&, const CustomParams&) override { return false; }
  // The callback is not kept, so a test cannot trigger a campaign update through this class.
  void SubscribeCampaignUpdates(const std::string&, std::function<void(std::shared_ptr<ICampaign>)>) override {}
  void UnsubscribeCampaignUpdates(const std::string&) override {}
  void OpenCrossPromoCampaign(const PromoCampaign&) override {}

  void SetGameMode(const std::string&) override {}
  void SetGameLevel(int) override {}
  void SetGameMaxLevel(int) override {}
  void SetUserEmail(const std::string&) override {}

  void TrackAppLaunch() override {}
  // Leaves no entry, so a test cannot tell from the log whether a custom event was sent.
  void TrackCustomEvent(const std::string&, const CustomParams&) override {}
  // The campaign type is left out of the entry here and in the other tracking calls that are
  // noted, so the log cannot tell two types apart.
  void TrackImpression(CampaignType) override { Calls.push_back("TrackImpression"); }
  void TrackParentCampaignImpression(CampaignType) override {}
  void TrackProductsImpression(CampaignType, const std::vector<std::string>&) override {}
  void TrackAdsImpression(CampaignType, const IAdsImpression&) override {}
  void TrackImpressionFailFor(CampaignType, const std::string& reason) override {
    Calls.push_back("TrackImpressionFailFor " + reason);
  }
  void TrackClickFor(CampaignType) override { Calls.push_back("TrackClickFor"); }
  void TrackAdsClickFor(CampaignType) override {}
  void TrackProductClickFor(CampaignType, const std::string& productId) override {
    Calls.push_back("TrackProductClickFor " + productId);
  }
  void TrackAdsProductClickFor(CampaignType, const std::string&) override {}
  void TrackIncomeTransaction(const std::string&, const std::vector<BonusInfo>&,
                              const std::optional<ProductInfo>&) override {}
  void TrackExpenseTransaction(const std::vector<BonusInfo>&) override {}
  void TrackRewardGranted(const std::string&) override {}
  void TrackFreeBonusGranted(const std::string&) override {}
  void TrackOrdinaryProductUsed(const std::string&) override {}

  std::vector<ContentItem> GetContentList(const std::string&, const std::string&,
                                          const std::vector<std::string>&) override {
    return {};
  }
  // The empty braces make an optional without a value, which means no content rather than a blank
  // item.
  std::optional<ContentItem> GetEarliestContent(const std::string&, const std::string&) override { return {}; }
  std::optional<ContentItem> GetLatestContent(const std::string&, const std::string&) override { return {}; }

 private:
  Tovrik::Environment _environment = Tovrik::Environment::Production;
  Tovrik::AuthorizationStatus _status = Tovrik::AuthorizationStatus::Authorized;
  bool _logging = false;
};

}  // namespace Kelvane::Tovrik
