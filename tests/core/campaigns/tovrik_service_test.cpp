/*
 * Drives the campaign runner against a fake Tovrik platform and checks what it answers, pays, asks
 * the SDK and reports. A request looks up the spot's campaign, runs it through a scripted step, a
 * product source or a bound screen, and then asks for a follow-up spot that depends on the
 * outcome. The fake keeps lookups in Asked and other SDK calls in Calls, while the recorder keeps
 * payments, so the tests mostly compare these lists in order. Session start, deep links, focus,
 * finished offers, server time and the excluded-link configuration are covered as well. Pending
 * outcomes are held by completion sources, which lets a test look at the runner while a campaign
 * is still in progress.
 */
#include "core/campaigns/tovrik_service.hpp"

#include <nlohmann/json.hpp>

#include "core/analytics/analytics_profile.hpp"
#include "core/analytics/analytics_service.hpp"
#include "core/attribution/media_source_updater.hpp"
#include "core/campaigns/profile_cleaner_service.hpp"
#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/campaigns/tovrik_initializer.hpp"
#include "core/campaigns/tovrik_server_time.hpp"
#include "core/common/engine_events_facade.hpp"
#include "core/common/user_info.hpp"
#include "core/config/common_config.hpp"
#include "core/config/remote_config_service.hpp"
#include "core/deep_links/deep_link_campaigns_service.hpp"
#include "core/marketing/purchase_handler.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/modules/module_history.hpp"
#include "core/network/network_service.hpp"
#include "core/network/network_time_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/store/store.hpp"
#include "core/system_view/screen_blur.hpp"
#include "core/vendors/vendor_drivers.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/time.hpp"
#include "engine/di/container.hpp"
#include "engine/host/temporary_folder.hpp"
#include "tests/support/fake_engine_events.hpp"
#include "tests/support/fake_remote_config.hpp"
#include "tests/support/fake_tovrik_platform.hpp"
#include "tests/support/host_test.hpp"
#include "tests/support/purchase_recorder.hpp"

namespace Kelvane::Core {
namespace {

using namespace Tovrik;
using enum CampaignResult;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Answers each campaign it is given with the outcome written for its name; a pending outcome waits for the test.
class ScriptedSteps final : public IInterstitialCampaigns, public IRewardedVideoProducts, public ICampaignHandler {
 public:
  Task<CampaignResult> ShowInterCampaign(std::string spot, std::shared_ptr<const InterstitialCampaign> campaign,
                                         CancellationToken) override {
    return Play("inter " + spot, campaign->Name);
  }
  // The outcome is looked up by the product's id here, while the other two steps use the
  // campaign's name.
  Task<CampaignResult> GetRewardedVideoProduct(ProductDef product, std::string spot, std::shared_ptr<const ICampaign>,
                                               CancellationToken) override {
    return Play("video " + spot, product.Id);
  }
  bool IsCampaignSupported(const ICampaign& campaign) override { return Handled.contains(campaign.Name); }
  Task<CampaignResult> ProcessCampaign(std::shared_ptr<const ICampaign> campaign, std::string spot, std::string,
                                       CancellationToken) override {
    return Play("handler " + spot, campaign->Name);
  }

  // Functions rather than finished results, so that an outcome can throw, or hand out a task that
  // the test completes later.
  std::map<std::string, std::function<Task<CampaignResult>()>> Outcomes;
  // Names of the campaigns the handler claims; a campaign missing here is left to the runner's own
  // steps.
  std::set<std::string> Handled;
  std::vector<std::string> Played;

 private:
  // The line is recorded before the outcome runs, so a step that throws still shows up in Played.
  // A name without a script answers None.
  Task<CampaignResult> Play(std::string line, const std::string& name) {
    Played.push_back(std::move(line));
    const auto outcome = Outcomes.find(name);
    return outcome == Outcomes.end() ? FromResult(None) : outcome->second();
  }
};

/// The plugin's reading gives each class of campaign its type.
template <class Campaign>
CampaignType TypeOf() {
  // Classes without a branch, such as InterstitialCampaign or BannerCampaign, fall through to the
  // type their default constructor sets. That last line is compiled for the listed classes too, so
  // each class used here needs a default constructor.
  if constexpr (std::is_same_v<Campaign, BonusCampaign>) return CampaignType::Bonus;
  if constexpr (std::is_same_v<Campaign, InAppCampaign>) return CampaignType::InApp;
  if constexpr (std::is_same_v<Campaign, MixedCampaign>) return CampaignType::Mixed;
  if constexpr (std::is_same_v<Campaign, RewardedVideoCampaign>) return CampaignType::RewardedVideo;
  if constexpr (std::is_same_v<Campaign, PromoCampaign>) return CampaignType::CrossPromo;
  return Campaign().Type;
}

// Sets the type by hand because these campaigns are built directly and do not pass through the
// plugin's reading.
template <class Campaign>
std::shared_ptr<Campaign> Make(std::string name) {
  auto campaign = std::make_shared<Campaign>();
  campaign->Name = std::move(name);
  campaign->Type = TypeOf<Campaign>();
  return campaign;
}

// The items are JSON text, parsed and stored under "items" in the product's context. The default
// "[]" gives a product that grants nothing by type, which matters when a request filters by
// product type.
template <class Product>
std::shared_ptr<Product> MakeProduct(std::string id, std::string_view items = "[]") {
  auto product = std::make_shared<Product>();
  product->ProductID = std::move(id);
  product->Context = AttributeMap{{"items", std::make_shared<const Json>(Json::parse(items))}};
  return product;
}

/// A campaign without a screen that pays one product.
template <class Campaign, class Product>
std::shared_ptr<Campaign> Paying(std::string name, std::string productId, std::string_view items = "[]") {
  auto campaign = Make<Campaign>(std::move(name));
  campaign->Screen.Type = ScreenType::NoUI;
  campaign->Products.push_back(MakeProduct<Product>(std::move(productId), items));
  return campaign;
}

class TovrikServiceTest : public HostTest {
 protected:
  // The loads may call the SDK themselves. Clearing Calls afterwards lets a test compare the whole
  // list with what its own steps caused.
  TovrikServiceTest() {
    _driver.Load().Forget();
    _network.Load().Forget();
    _service.Load().Forget();
    _sdk.Calls.clear();
  }
  ~TovrikServiceTest() override { TovrikManager::Shutdown(); }

  /// Runs without the error of a campaign before the session's start.
  void StartSession() {
    // With consent marked as sent, the start asks for session_start and not consent_given. The
    // lookup it makes is then cleared from Asked, so the tests begin with an empty list.
    _profile.ConsentGivenEventSent.Set(true);
    _service.RequestSessionStartCampaign().Forget();
    _sdk.Asked.clear();
  }

  // Turns each journal entry back into text, so an expected event has to match in its spacing and
  // key order too.
  std::vector<std::string> Events() {
    std::vector<std::string> lines;
    for (const auto& line : ReadJournal("analytics-tovrik")) lines.push_back(line.dump());
    return lines;
  }

  // Members are initialised in declaration order, so the fake platform is in place before the
  // services below are built.
  FakeTovrikPlatform& _sdk = FakeTovrikPlatform::Install();
  PurchaseRecorder _recorder{[](const PurchaseInfo& info) {
    return info.ProductId + " at " + info.Placement + " from " + info.CampaignName();
  }};
  Container _app;
  // The comma expression makes the binding part of member initialisation. A binding in the
  // constructor's body would come after the purchase handler below had already been built with the
  // container.
  bool _bound = (_app.BindInstance(_recorder).As<IPurchaseHandler>(), true);
  ModuleHistory _history;
  PurchaseHandler _purchases{_app, _history};
  TovrikConfig _config;
  CommonConfig _commonConfig;
  CommonProfile _profile;
  RemoteConfigService _remoteService{nullptr, {}};
  Wallet _wallet{_commonConfig, _profile, _remoteService, std::vector<WalletEnumeration*>()};
  NetworkService _network;
  NetworkTimeService _networkTime{nullptr};
  FakeEngineEvents _facade;
  AnalyticsConfig _analyticsConfig;
  AnalyticsProfile _analyticsProfile;
  UserInfo _user{nullptr, nullptr};
  JournalAnalyticsBackend _backend{"tovrik"};
  TovrikDriver _driver{_analyticsConfig, {_backend}};
  AnalyticsService _analytics{_user, {&_driver}, _analyticsConfig, _analyticsProfile, _profile};
  FakeRemoteConfig _remote;
  DeepLinkCampaignsService _deepLinks{_config, _facade};
  TovrikCampaigns _campaigns{_config, &_remote, &_deepLinks};
  BlurController _blur;
  NavigationService::Request _navigation;
  ScriptedSteps _steps;
  // The scripted steps are passed three times, once for each of the interfaces they implement:
  // handler, interstitials and rewarded videos.
  TovrikService _service{nullptr, &_steps,      _purchases,  _app,    _config,    _profile,
                         _wallet, _history,     _network,    _facade, _analytics, _campaigns,
                         _blur,   _networkTime, _navigation, _steps,  _steps,     &_deepLinks};
};

// The three objects exist before the flag changes, and the lambda asks them again afterwards. This
// shows that they read the configuration when asked and do not keep a copy from construction.
TEST_F(TovrikServiceTest, TheSectionsServiceLoggingSwitchesTheLoggingOfTheRunnerAndItsSiblings) {
  TovrikInitializer initializer(_profile, _config, _app, nullptr);
  MediaSourceUpdater updater(nullptr, _config);
  const auto switches = [&] {
    return std::vector<bool>{_service.EnableLogging(), initializer.EnableLogging(), updater.EnableLogging()};
  };
  EXPECT_EQ(switches(), std::vector<bool>(3, false));
  _config.EnableServiceLogging = true;
  EXPECT_EQ(switches(), std::vector<bool>(3, true));
}

// The empty spot is answered without a lookup, which is why Asked holds two entries for three
// requests. A banner is looked up, yet it is not run as a campaign and leaves no SDK call and no
// hold on the engine events.
TEST_F(TovrikServiceTest, ASpotWithoutACampaignAnswersNoneAndAsksNothingAfter) {
  StartSession();
  EXPECT_EQ(_service.RequestCampaign("").Result(), None);
  EXPECT_EQ(_service.RequestCampaign("nothing_here", {{"level", 3}}).Result(), None);
  _sdk.Campaigns["banner_default"] = Make<BannerCampaign>("banner");
  EXPECT_EQ(_service.RequestCampaign("banner_default").Result(), None);
  EXPECT_THAT(_sdk.Asked, ElementsAre("nothing_here level=3", "banner_default"));
  EXPECT_THAT(_sdk.Calls, IsEmpty());
  EXPECT_EQ(_facade.Held(), 0);
}

TEST_F(TovrikServiceTest, OneCampaignOfAKindRunsAtATimeAndKindsMayOverlap) {
  StartSession();
  CompletionSource<CampaignResult> first, video;
  // The lambda's copy of the completion source shares its state with the test's own, so setting
  // the result below finishes the task handed out here.
  _steps.Outcomes["first"] = [first] { return first.GetTask(); };
  _steps.Outcomes["rv"] = [video] { return video.GetTask(); };
  _sdk.Campaigns["levelOpened"] = Make<InterstitialCampaign>("first");
  _sdk.Campaigns["hintTapped"] = Paying<RewardedVideoCampaign, RewardProduct>("hint video", "rv");

  const Task<CampaignResult> running = _service.RequestCampaign("levelOpened");
  // The second campaign is found before it is refused, so levelOpened appears twice in Asked while
  // Played has it once. The refusal leaves the first one running.
  _sdk.Campaigns["levelOpened"] = Make<InterstitialCampaign>("second");
  EXPECT_EQ(_service.RequestCampaign("levelOpened").Result(), None);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("Trying to run campaign second but there is another campaign of the "
                                    "same type in progress - Interstitial: first started by 'levelOpened'")));
  const Task<CampaignResult> other = _service.RequestCampaign("hintTapped");
  // Each running campaign adds its own hold: the interstitial and the rewarded video make 2, and
  // the refused one adds none.
  EXPECT_EQ(_facade.Held(), 2);

  // Ending one kind must not release the other. The video keeps AnyCampaignInProgress true until
  // its own result arrives.
  first.TrySetResult(Failed);
  EXPECT_EQ(running.Result(), Failed);
  EXPECT_TRUE(_service.AnyCampaignInProgress());
  video.TrySetResult(Applied);
  EXPECT_EQ(other.Result(), Applied);
  EXPECT_FALSE(_service.AnyCampaignInProgress());
  EXPECT_EQ(_facade.Held(), 0);
  EXPECT_THAT(_steps.Played, ElementsAre("inter levelOpened", "video hintTapped"));
  EXPECT_THAT(_sdk.Asked,
              ElementsAre("levelOpened", "levelOpened", "hintTapped", "interstitial_failed source=levelOpened",
                          "rewarded_video_showed source=hintTapped"));
}

TEST_F(TovrikServiceTest, AStepThatThrowsAnswersNoneAndFreesItsKind) {
  StartSession();
  // Not a coroutine, so the error leaves the call itself before there is a task to await. The
  // runner has to cover that moment as well as a task that fails later.
  _steps.Outcomes["broken"] = []() -> Task<CampaignResult> { throw Error("the ad fell over"); };
  _sdk.Campaigns["levelOpened"] = Make<InterstitialCampaign>("broken");
  EXPECT_EQ(_service.RequestCampaign("levelOpened").Result(), None);
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("the ad fell over")));
  EXPECT_FALSE(_service.AnyCampaignInProgress());
  EXPECT_EQ(_facade.Held(), 0);

  // The same spot and kind are used again: if the failed run had left its kind marked as busy,
  // this request would answer None.
  _steps.Outcomes["broken"] = [] { return FromResult(Applied); };
  EXPECT_EQ(_service.RequestCampaign("levelOpened").Result(), Applied);
}

TEST_F(TovrikServiceTest, AFailingFollowUpEndsTheRequestWithItsErrorAndHoldsNothing) {
  StartSession();
  _steps.Outcomes["inter"] = [] { return FromResult(Failed); };
  _sdk.Campaigns["levelOpened"] = Make<InterstitialCampaign>("inter");
  // Makes the lookup of the follow-up spot throw. The campaign itself has already ended with
  // Failed, so the error comes from the stage after it and reaches the caller, while the kind and
  // the event hold are still released.
  _sdk.Failing = {"interstitial_failed"};
  EXPECT_THROW(_service.RequestCampaign("levelOpened").Result(), Error);
  EXPECT_FALSE(_service.AnyCampaignInProgress());
  EXPECT_EQ(_facade.Held(), 0);
  _sdk.Failing.clear();
  EXPECT_EQ(_service.RequestCampaign("levelOpened").Result(), Failed);
}

TEST_F(TovrikServiceTest, ACampaignWithoutAScreenTakesItsFirstProduct) {
  StartSession();
  // Without a screen there is no choice for the player, so the first of the two products is
  // granted and "second" stays unpaid.
  auto gift = Paying<BonusCampaign, BonusProduct>("gift", "coins_100", R"([{"bonus": "coins", "count": 100}])");
  gift->Products.push_back(MakeProduct<BonusProduct>("second"));
  _sdk.Campaigns["daily"] = gift;
  EXPECT_EQ(_service.RequestCampaign("daily").Result(), Applied);
  EXPECT_THAT(_recorder.Applied, ElementsAre("coins_100 at daily from gift"));
  EXPECT_THAT(_sdk.Calls, ElementsAre("TrackImpression Bonus", "TrackProductClickFor Bonus coins_100",
                                      "TrackFreeBonusGranted coins_100"));

  // Asked for hints, a campaign that pays only coins has nothing to show.
  _sdk.Calls.clear();
  // The request filters the products by what their items grant. The first holds coins and the
  // second an empty list, so none is left for "hint", and the campaign is reported as failed to
  // show without an impression.
  EXPECT_EQ(_service.RequestCampaignWithProduct("daily", "hint").Result(), None);
  EXPECT_THAT(_sdk.Calls, ElementsAre("TrackImpressionFailFor Bonus No products in campaign"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No products in campaign: gift. ProductType: hint")));
}

TEST_F(TovrikServiceTest, EachProductSourceHasItsStep) {
  StartSession();
  struct Case {
    std::shared_ptr<ICampaignWithProducts> Campaign;
    CampaignResult Result;
    std::string Applied;
  };
  auto link = Paying<BonusCampaign, InternalLinkProduct>("link", "to_store");
  std::static_pointer_cast<InternalLinkProduct>(link->Products[0])->Link = "open_store";
  auto custom = Paying<BonusCampaign, BonusProduct>("custom", "x");
  // No store is bound in this test, so the in-app and the subscription product end as Failed with
  // nothing paid. The info product and the internal link need no store and are paid at once.
  const Case cases[]{
      {Paying<InAppCampaign, InAppProduct>("store", "gems"), Failed, ""},
      {Paying<SubscriptionCampaign, SubsProduct>("pass", "pass"), Failed, ""},
      {Paying<MixedCampaign, InfoProduct>("info", "news"), Applied, "news at spot from info"},
      {link, Applied, "to_store at spot from link"},
  };
  std::vector<std::string> navigated;
  const Disposable watch =
      _navigation.OnRequestNavigation().Subscribe([&](const std::string& to) { navigated.push_back(to); });
  for (const Case& test : cases) {
    // Payments gather over the whole test, so the list is emptied for the first entry to belong to
    // the current case.
    _recorder.Applied.clear();
    _sdk.Campaigns["spot"] = test.Campaign;
    EXPECT_EQ(_service.RequestCampaign("spot").Result(), test.Result) << test.Campaign->Name;
    EXPECT_EQ(_recorder.Applied.empty() ? "" : _recorder.Applied[0], test.Applied) << test.Campaign->Name;
  }
  // One navigation for four cases: the link's address is sent on in addition to the payment
  // recorded for it.
  EXPECT_THAT(navigated, ElementsAre("open_store"));
  EXPECT_THAT(_sdk.Calls, Contains("TrackOrdinaryProductUsed news"));
}

TEST_F(TovrikServiceTest, AStorePurchaseIsReportedWhenItStartsAndHowItEnds) {
  /// Answers each purchase with the next outcome written.
  struct ScriptedStore final : IStore {
    Task<StorePurchaseOutcome> Purchase(ProductDef, std::string, float, CancellationToken) override {
      // Copied out before the erase, which would otherwise destroy the element being returned. A
      // test has to write at least as many outcomes as it makes purchases.
      StorePurchaseOutcome outcome = Outcomes.front();
      Outcomes.erase(Outcomes.begin());
      return FromResult(outcome);
    }
    Disposable LockInput() override { return {}; }
    bool FinishPurchases(const std::vector<std::string>&) override { return true; }
    std::vector<UnfinishedStorePurchase> UnfinishedPurchases() const override { return {}; }
    std::vector<StorePurchaseOutcome> Outcomes;
  } store;
  using Kind = StorePurchaseOutcome::Kind;
  using Reason = StorePurchaseOutcome::Reason;
  // The three ends map to Applied, Declined and Failed in this order: a cancel by the player
  // counts as declining, while a failed fetch counts as a failure.
  store.Outcomes = {{.Result = Kind::Bought, .Price = 1.99, .Currency = "USD"},
                    {.Result = Kind::PurchaseError, .Why = Reason::UserCancelled},
                    {.Result = Kind::FetchError, .Why = Reason::Other}};
  _app.BindInstance(store).As<IStore>();
  StartSession();
  _sdk.Campaigns["shop"] = Paying<InAppCampaign, InAppProduct>("gems offer", "gems");
  for (const CampaignResult expected : {Applied, Declined, Failed})
    EXPECT_EQ(_service.RequestCampaign("shop").Result(), expected);
  std::vector<std::string> purchases;
  // The prefix "buy" picks out buy, buy_success and buy_fail and skips other tracked lines. Each
  // attempt gives a pair, its start and its end. In the last pair the reason is fetch_error
  // although Why is Other, so the outcome's kind decides there.
  std::ranges::copy_if(_sdk.Tracked, std::back_inserter(purchases),
                       [](const std::string& line) { return line.starts_with("buy"); });
  EXPECT_THAT(purchases,
              ElementsAre("buy id=gems source=gems offer", "buy_success id=gems source=gems offer",
                          "buy id=gems source=gems offer", "buy_fail id=gems reason=user_cancelled source=gems offer",
                          "buy id=gems source=gems offer", "buy_fail id=gems reason=fetch_error source=gems offer"));
}

TEST_F(TovrikServiceTest, ACampaignWhoseScreenIsBoundNowhereIsReportedAsNotShown) {
  StartSession();
  auto offer = Paying<InAppCampaign, InAppProduct>("offer", "gems");
  // An image screen at this opacity is looked up as FullscreenCreativePanel, which nothing has
  // bound. The request ends as None, with an impression failure for the SDK and an error in the
  // log.
  offer->Screen = {.Type = ScreenType::Image, .Opacity = 100};
  _sdk.Campaigns["levelWin"] = offer;
  EXPECT_EQ(_service.RequestCampaign("levelWin").Result(), None);
  EXPECT_THAT(_sdk.Calls,
              ElementsAre("TrackImpressionFailFor InApp Can't find screen FullscreenCreativePanel to show"));
  EXPECT_THAT(TakeErrors(), ElementsAre("[TovrikService]: Can't find screen FullscreenCreativePanel with type "
                                        "CreativePanel"));

  struct Closed final : IBonusProcessor {
    bool IsAvailable() override { return false; }
  } closed;
  _app.BindInstance(closed).As<IBonusProcessor>().WithId("daily_gift");
  // The spot still holds the same shared campaign, so changing its screen here is enough for the
  // next request to see it. The custom screen's id selects the processor bound with that id, and
  // one that is not available gives Aborted.
  offer->Screen = {.Type = ScreenType::Custom, .ScreenId = "daily_gift"};
  EXPECT_EQ(_service.RequestCampaign("levelWin").Result(), Aborted);

  // The processor that refuses the products is named as it is written.
  struct PickyProcessor final : IBonusProcessor {
    bool IsValidProducts(const std::vector<ProductDef>&) override { return false; }
  } picky;
  _app.BindInstance(picky).As<IBonusProcessor>().WithId("picky");
  offer->Screen = {.Type = ScreenType::Custom, .ScreenId = "picky"};
  // Refused products answer Failed and log an error, unlike the unavailable processor above, which
  // answers Aborted.
  EXPECT_EQ(_service.RequestCampaign("levelWin").Result(), Failed);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("[TovrikService]: Campaign aborted by PickyProcessor - invalid products setup"));
}

TEST_F(TovrikServiceTest, TheOutcomeIsFollowedUpAtItsSpot) {
  StartSession();
  struct Case {
    std::shared_ptr<ICampaign> Campaign;
    CampaignResult Result;
    std::vector<std::string> FollowUps;
  };
  auto video = Make<RewardedVideoCampaign>("video");
  video->Screen.ScreenId = "reward_screen";
  auto closable = Make<InAppCampaign>("closable");
  closable->Screen.ScreenId = "store";
  auto silent = Make<InAppCampaign>("silent");
  silent->Screen.ScreenId = "no_ui";
  // An interstitial counts as shown whether it was declined or applied, and None leaves no
  // follow-up. A declined campaign with a screen reports campaign_closed, but one with no screen
  // id, or with "no_ui", had nothing to close. Aborted is followed by nothing, even for the
  // campaign whose decline is reported.
  const Case cases[]{
      {Make<InterstitialCampaign>("inter"), Declined, {"interstitial_showed source=win"}},
      {Make<InterstitialCampaign>("inter"), Applied, {"interstitial_showed source=win"}},
      {Make<InterstitialCampaign>("inter"), Failed, {"interstitial_failed source=win"}},
      {Make<InterstitialCampaign>("inter"), None, {}},
      {Make<RewardedVideoCampaign>("video"), Failed, {"rewarded_video_failed source=win"}},
      {video, Declined, {"campaign_closed campaign=video campaign_type=7 source=win"}},
      {Make<RewardedVideoCampaign>("no screen"), Declined, {}},
      {closable, Declined, {"campaign_closed campaign=closable campaign_type=9 source=win"}},
      {silent, Declined, {}},
      {closable, Aborted, {}},
  };
  for (const Case& test : cases) {
    // The handler claims the case's campaign. These campaigns carry no products and their screens
    // are bound nowhere, so the outcome has to come from the script.
    _steps.Handled = {test.Campaign->Name};
    _steps.Outcomes[test.Campaign->Name] = [result = test.Result] { return FromResult(result); };
    _sdk.Campaigns["win"] = test.Campaign;
    _sdk.Asked.clear();
    EXPECT_EQ(_service.RequestCampaign("win").Result(), test.Result);
    // The first entry is the lookup of "win" itself; what comes after it are the follow-ups. The
    // request guarantees that first entry, so the offset stays inside the list.
    std::vector<std::string> followUps(_sdk.Asked.begin() + 1, _sdk.Asked.end());
    EXPECT_EQ(followUps, test.FollowUps) << test.Campaign->Name << " " << int(test.Result);
  }
  EXPECT_THAT(Events(), Contains(R"({"event":"interstitial_video","params":{"source":"win"}})"));
  // The analytics event has fewer fields than the SDK's follow-up: the campaign's type is not in
  // it. Source comes before campaign, and the text comparison depends on that order.
  EXPECT_THAT(Events(), Contains(R"({"event":"campaign_closed","params":{"source":"win","campaign":"closable"}})"));
}

TEST_F(TovrikServiceTest, ADelayedCampaignIsFollowedUpOnlyIfNothingOvertookIt) {
  StartSession();
  CompletionSource<CampaignResult> older, newer, overtaken;
  _service.DelayCampaign("a", Make<InterstitialCampaign>("older"), older.GetTask());
  // One delayed campaign is kept per type. The newer one takes the place of the older and logs an
  // error, so when both finish, just spot b gets its follow-up.
  _service.DelayCampaign("b", Make<InterstitialCampaign>("newer"), newer.GetTask());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is existing delayed campaign with type Interstitial!")));
  older.TrySetResult(Applied);
  newer.TrySetResult(Applied);
  EXPECT_THAT(_sdk.Asked, ElementsAre("interstitial_showed source=b"));

  _service.DelayCampaign("c", Make<InterstitialCampaign>("overtaken"), overtaken.GetTask());
  _steps.Outcomes["next"] = [] { return FromResult(Declined); };
  _sdk.Campaigns["d"] = Make<InterstitialCampaign>("next");
  // A campaign of the same type that runs in the meantime cancels the delayed one. The SDK is told
  // at that moment, and the late result set below finds nothing left to follow up.
  EXPECT_EQ(_service.RequestCampaign("d").Result(), Declined);
  EXPECT_THAT(_sdk.Calls, Contains("TrackImpressionFailFor Interstitial Canceled by another campaign"));
  EXPECT_EQ(_service.Delayed().Count(), 0);
  overtaken.TrySetResult(Applied);
  EXPECT_THAT(_sdk.Asked, ElementsAre("interstitial_showed source=b", "d", "interstitial_showed source=d"));
}

TEST_F(TovrikServiceTest, TheFirstSessionOfAnInstallAsksForConsentAndLaterOnesTellTheTimeAway) {
  EXPECT_EQ(_service.RequestSessionStartCampaign().Result(), None);
  EXPECT_TRUE(_service.SessionStarted());
  EXPECT_TRUE(_profile.ConsentGivenEventSent.Value());
  // The session has already started for this service, so the second call answers None and adds no
  // lookup: Asked ends up with a single consent_given.
  EXPECT_EQ(_service.RequestSessionStartCampaign().Result(), None);

  // The started flag belongs to the service while consent and pause time live in the profile, so a
  // new service over the same profile behaves like the next run of the game.
  TovrikService nextRun{nullptr, &_steps,      _purchases,  _app,    _config,    _profile,
                        _wallet, _history,     _network,    _facade, _analytics, _campaigns,
                        _blur,   _networkTime, _navigation, _steps,  _steps,     &_deepLinks};
  _profile.PauseTime = Time::UtcNow() - std::chrono::seconds(30);
  nextRun.RequestSessionStartCampaign().Forget();
  // The pause time is used up by the session start, so the same absence is not counted again.
  EXPECT_FALSE(_profile.PauseTime);
  TovrikService clockTurnedBack{nullptr, &_steps,      _purchases,  _app,    _config,    _profile,
                                _wallet, _history,     _network,    _facade, _analytics, _campaigns,
                                _blur,   _networkTime, _navigation, _steps,  _steps,     &_deepLinks};
  // A pause time in the future would give -30 seconds. The runner logs the clock change and sends
  // 0.
  _profile.PauseTime = Time::UtcNow() + std::chrono::seconds(30);
  clockTurnedBack.RequestSessionStartCampaign().Forget();
  EXPECT_THAT(_sdk.Asked, ElementsAre("consent_given", "session_start away_time=30", "session_start away_time=0"));
  EXPECT_THAT(TakeErrors(), ElementsAre("[TovrikService]: Trying to send session_start but away time less than 0. "
                                        "Probably time change detected. Set it to 0"));
}

TEST_F(TovrikServiceTest, APendingDeepLinkGoesWithTheSessionStartAndTurnsItsCampaignIntoTheLinksBonus) {
  _profile.ConsentGivenEventSent.Set(true);
  _profile.PauseTime = Time::UtcNow() - std::chrono::seconds(5);
  // The list is present but empty, so no link is excluded from the lookups below.
  _config.DeepLinkExcludeList.emplace();
  _sdk.Campaigns["session_start"] =
      Paying<BonusCampaign, BonusProduct>("gift", "coins_100", R"([{"bonus": "coins", "count": 100}])");
  _deepLinks.OnDeepLinkActivated("zovavod://gift");
  EXPECT_EQ(_service.RequestSessionStartCampaign().Result(), Applied);
  // One lookup carries both the time away and the link, and the link is cleared once the campaign
  // has been answered.
  EXPECT_THAT(_sdk.Asked, ElementsAre("session_start away_time=5 deep_link=zovavod://gift"));
  EXPECT_THAT(_recorder.Applied, ElementsAre("coins_100 at session_start from gift"));
  EXPECT_EQ(_deepLinks.ActualDeepLink().Value(), "");

  // A link without a bonus behind it is used up and stands in for the spot's campaign, to tell the player so.
  _sdk.Asked.clear();
  _sdk.Campaigns["hot_session_start"] = Make<InterstitialCampaign>("inter");
  _deepLinks.OnDeepLinkActivated("zovavod://other");
  const std::optional<CampaignHandle> handle = _service.CampaignFor("hot_session_start", {}, false);
  ASSERT_TRUE(handle);
  // The cast gives null for a campaign of another class, and the assertion after it stops the test
  // before the fields are read. The null Origin then shows that the spot's interstitial is not
  // carried inside the link's campaign.
  const auto wrapped = std::dynamic_pointer_cast<const DeepLinkCampaign>(handle->Campaign);
  ASSERT_TRUE(wrapped);
  EXPECT_EQ(wrapped->Origin, nullptr);
  EXPECT_EQ(wrapped->Deeplink, "zovavod://other");
  EXPECT_EQ(_deepLinks.ActualDeepLink().Value(), "");
}

TEST_F(TovrikServiceTest, ABonusThatRequiresADeepLinkPaysOnlyWhenTheGameIsOpenedByIt) {
  _profile.ConsentGivenEventSent.Set(true);
  _config.DeepLinkExcludeList.emplace();
  auto gift = Paying<BonusCampaign, BonusProduct>("gift", "coins_100", R"([{"bonus": "coins", "count": 100}])");
  // The requirement sits in the product's context beside its items, so it is the product that is
  // held back. Without a matching link the start has nothing to pay and answers None.
  gift->Products.front()->Context->emplace("required_deep_link", std::string("zovavod://gift"));
  _sdk.Campaigns["session_start"] = gift;
  EXPECT_EQ(_service.RequestSessionStartCampaign().Result(), None);
  EXPECT_THAT(_recorder.Applied, IsEmpty());

  // The first service has used up its session start, so a second one is needed to open the game
  // again, this time with the link pending.
  TovrikService linked{nullptr, &_steps,      _purchases,  _app,    _config,    _profile,
                       _wallet, _history,     _network,    _facade, _analytics, _campaigns,
                       _blur,   _networkTime, _navigation, _steps,  _steps,     &_deepLinks};
  _deepLinks.OnDeepLinkActivated("zovavod://gift");
  EXPECT_EQ(linked.RequestSessionStartCampaign().Result(), Applied);
  EXPECT_THAT(_recorder.Applied, ElementsAre("coins_100 at session_start from gift"));
  // The claim is kept in the profile, which outlives a single run of the service.
  EXPECT_TRUE(_profile.UsedDeepLinks.contains("zovavod://gift"));
}

TEST_F(TovrikServiceTest, ARegainedFocusSyncsUnlessACampaignRunsAndTheAbsenceWasShort) {
  StartSession();
  const auto syncs = [&] { return std::ranges::count(_sdk.Calls, std::string("Sync")); };
  // The app's focus itself: a running campaign holds the facade's focus events back.
  const auto regainAfter = [&](std::optional<int> secondsAway) {
    _host.SetFocused(false);
    // Written after the focus is lost and before it returns, so this is the value that the
    // regained focus measures from.
    if (secondsAway) _profile.PauseTime = Time::UtcNow() - std::chrono::seconds(*secondsAway);
    _host.SetFocused(true);
  };
  // With no campaign running, a return syncs whatever the length of the absence, even when no
  // pause time was given.
  regainAfter(std::nullopt);
  EXPECT_EQ(syncs(), 1);

  CompletionSource<CampaignResult> showing;
  _steps.Outcomes["inter"] = [showing] { return showing.GetTask(); };
  _sdk.Campaigns["levelOpened"] = Make<InterstitialCampaign>("inter");
  const Task<CampaignResult> run = _service.RequestCampaign("levelOpened");
  // These two calls mark the limit during a campaign: 60 seconds away still counts as short and
  // leaves the count at 1, while 61 seconds syncs and makes it 2.
  regainAfter(60);
  EXPECT_EQ(syncs(), 1);
  regainAfter(61);
  EXPECT_EQ(syncs(), 2);
  // Finishes the pending step, so the campaign does not outlast the test.
  showing.TrySetResult(None);
}

TEST_F(TovrikServiceTest, TheProfilesBackEndIsAppliedWhenItDiffers) {
  EXPECT_EQ(std::ranges::count(_sdk.Calls, std::string("Sync")), 0);
  // Setting the profile's value is enough: the runner switches the SDK's environment and then
  // syncs, in that order, within the same call.
  _profile.Env.Set(Environment::Production);
  EXPECT_EQ(TovrikManager::Environment(), Environment::Production);
  EXPECT_THAT(_sdk.Calls, ElementsAre("SetEnvironment", "Sync"));
}

TEST_F(TovrikServiceTest, AProductDeepLinkIsClaimedOnce) {
  using enum DeepLinkCampaign::ValidationResult;
  const ProductDef plain("plain", ProductType::Consumable, ProductSource::ExternalLink, std::nullopt, std::nullopt);
  const ProductDef linked("linked", ProductType::Consumable, ProductSource::ExternalLink, std::nullopt,
                          AttributeMap{{"required_deep_link", std::string("zovavod://gift")}});
  // A product without a required link passes with any link or none. For the linked one an empty
  // link and a wrong link have separate answers, and validating does not claim: the link can still
  // be applied further down.
  EXPECT_EQ(_service.ValidateProductDeepLink(plain, ""), Success);
  EXPECT_EQ(_service.ValidateProductDeepLink(linked, ""), DeeplinkIsEmpty);
  EXPECT_EQ(_service.ValidateProductDeepLink(linked, "zovavod://other"), DeeplinkNotEqual);
  EXPECT_EQ(_service.ValidateProductDeepLink(linked, "zovavod://gift"), Success);

  // A mismatch logs an error and claims nothing. Applying a link to a product that requires none
  // is silent and leaves the used links empty as well.
  _service.ApplyProductDeepLink(linked, "zovavod://other");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Product linked deeplink \"zovavod://gift\" can't applied because it "
                                                  "not equal actual deeplink \"zovavod://other\".")));
  _service.ApplyProductDeepLink(plain, "zovavod://gift");
  EXPECT_TRUE(_profile.UsedDeepLinks.empty());
  _service.ApplyProductDeepLink(linked, "zovavod://gift");
  EXPECT_EQ(_service.ValidateProductDeepLink(linked, "zovavod://gift"), AlreadyClaimed);
}

TEST_F(TovrikServiceTest, TheSpotsStandingParametersGoUnderTheCallersOnes) {
  StartSession();
  _campaigns.SetParams("hot_session_start", {{"a", 1}, {"screen", std::string("meta")}});
  // The standing a=1 gives way to the caller's a=2, and screen=meta is added, so the SDK is asked
  // with a=2 b=3 screen=meta. No campaign is set for the spot, hence no handle.
  const std::optional<CampaignHandle> handle = _service.CampaignFor("hot_session_start", {{"a", 2}, {"b", 3}}, false);
  EXPECT_FALSE(handle);
  _campaigns.RemoveParam("hot_session_start", "a");
  _campaigns.RemoveParam("hot_session_start", "screen");
  // Removing a name that was not set changes nothing.
  _campaigns.RemoveParam("hot_session_start", "missing");
  EXPECT_TRUE(_campaigns.CombineParams("hot_session_start", {}).empty());

  auto offer = Make<InAppCampaign>("offer");
  offer->Screen.ButtonCloseTimeout = 1;
  // Maps a spot to the name of a remote value. For levelWin that is close_delay, which holds 3, so
  // the lookup raises the close timeout from 1 to 3.
  offer->Screen.Attributes = AttributeMap{
      {"close_button_overrides", std::make_shared<const Json>(Json::parse(R"({"levelWin": "close_delay"})"))}};
  _remote.Values["close_delay"] = 3.0;
  _sdk.Campaigns["levelWin"] = offer;
  _sdk.Campaigns["levelLost"] = offer;
  _campaigns.SetParam("levelWin", "level", 7);
  const std::optional<CampaignHandle> found =
      _service.CampaignFor("levelWin", {{"mode", std::string("default")}}, false);
  ASSERT_TRUE(found);
  // The handle keeps the caller's parameters alone; the standing level=7 goes to the SDK but is
  // not handed back.
  EXPECT_EQ(found->Parameters, (SpotParameters{{"mode", std::string("default")}}));
  EXPECT_EQ(offer->Screen.ButtonCloseTimeout, 3);
  // The override is written into the shared campaign, so it is set back to 1 here. Otherwise the
  // levelLost check would see the 3 left by levelWin and not the lack of an override for its own
  // spot.
  offer->Screen.ButtonCloseTimeout = 1;
  _service.CampaignFor("levelLost", {}, false);
  EXPECT_EQ(offer->Screen.ButtonCloseTimeout, 1);
  EXPECT_THAT(_sdk.Asked,
              ElementsAre("hot_session_start a=2 b=3 screen=meta", "levelWin level=7 mode=default", "levelLost"));
}

TEST_F(TovrikServiceTest, WhereServicesWriteTheirInfoLinesTheRunnerLogsEachLookupWithItsParameters) {
  StartSession();
  std::vector<std::string> lines;
  const Disposable hook = Kelvane::Log::AddHook([&](Kelvane::LogChannel, std::string_view line) {
    if (line.find("[TovrikService]") != std::string_view::npos) lines.emplace_back(line);
  });
  // Declared before the host that uses it as its data folder, so the folder is removed after that
  // host is gone.
  const TemporaryFolder folder;
  const Host editor({.DataFolder = folder.Path(), .Editor = true});
  _campaigns.SetParam("levelWin", "level", 7);
  _service.CampaignFor("levelWin", {{"mode", std::string("default")}, {"hint", true}}, false);
  _service.CampaignFor("levelLost", {}, false);
  _campaigns.IsCampaignAvailable("offer", "levelWin", {{"mode", std::string("space")}});
  // The frame number is part of each line's prefix. No frame runs between the lookups and this
  // line, so one prefix fits all five.
  const std::string runner = fmt::format("[{}][TovrikService]: ", Time::FrameCount());
  // The request line lists the caller's parameters, while the CombineParams line shows the merged
  // set with the standing level first. The availability check writes a single line of its own.
  EXPECT_THAT(
      lines,
      ElementsAre(runner + "Request campaign for levelWin from Tovrik SDK\nCustom params: mode=default, hint=true",
                  runner + "CombineParams for levelWin: level = 7; mode = default; hint = true;",
                  runner + "Request campaign for levelLost from Tovrik SDK\nCustom params: empty",
                  runner + "CombineParams for levelLost: Empty",
                  runner + "IsCampaignAvailable offer at levelWin: mode = space;"));
}

TEST_F(TovrikServiceTest, APromotionIsRunThroughItsOneProduct) {
  auto promo = Make<PromoCampaign>("cross");
  promo->Destination = {DestinationType::Application, "com.other.game"};
  _sdk.Campaigns["news"] = promo;
  const std::optional<CampaignHandle> handle = _service.CampaignFor("news", {}, false);
  ASSERT_TRUE(handle);
  // The SDK's promotion has a destination and no products. The runner wraps it in a campaign with
  // one product, whose id is built from the destination's type, so it can go through the same
  // product steps as the others.
  const auto* promotion = dynamic_cast<const PromotionCampaign*>(handle->Campaign.get());
  ASSERT_TRUE(promotion);
  EXPECT_EQ(promotion->Name, "cross");
  EXPECT_EQ(promotion->Products.at(0)->ProductID, "promo.application");

  // A link campaign may have no origin. It then counts as a bonus campaign with an empty name, so
  // code that reads its type and name works without checking for the origin first.
  const DeepLinkCampaign orphan(nullptr, "zovavod://gift");
  EXPECT_EQ(orphan.Type, CampaignType::Bonus);
  EXPECT_TRUE(orphan.Name.empty());
}

TEST_F(TovrikServiceTest, AFinishedOfferIsToldToTheSdkAndItsBundlesAreForgotten) {
  // Built on the service and not called directly below: it acts on the finished offers that the
  // service announces.
  ProfileCleanerService cleaner(_profile, _service);
  _profile.BundleInfo.emplace();
  // Builds the progress entry of one offer. The counters name the rewarded-video counts in the
  // profile that belong to it.
  const auto bundle = [](std::string spot, std::string screen, std::set<std::string> counters = {}) {
    BundleDataModel model;
    model.Spot = std::move(spot);
    model.ScreenId = std::move(screen);
    model.RewardCounterIds = std::move(counters);
    return model;
  };
  (*_profile.BundleInfo)["chain"] = bundle("home", "endless_promo_chain_offers", {"rv_1"});
  (*_profile.BundleInfo)["elsewhere"] = bundle("store", "wheel_offer_bundle");
  (*_profile.BundleInfo)["store"] = bundle("home", "default_store");
  (*_profile.BundleInfo)["after the store"] = bundle("home", "wheel_offer_bundle");
  _profile.RewardedProducts["rv_1"].Set(2);
  _profile.RewardedProducts["rv_2"].Set(1);

  LtoInfo offer;
  offer.CampaignName = "spring sale";
  offer.Spot = "home";
  // The offer still has an hour to run. It is announced and the SDK is asked for offer_finished,
  // yet all four bundles stay, because the end time has not passed.
  offer.EndTime = Time::UtcNow() + std::chrono::hours(1);
  std::vector<std::string> announced;
  const Disposable watch =
      _service.OnWillLtoFinished().Subscribe([&](const LtoInfo& info) { announced.push_back(info.CampaignName); });
  _service.OnLtoFinished(offer);
  EXPECT_EQ(_profile.BundleInfo->size(), 4);

  // Now the end lies in the past, so the clean-up takes place. The chain at home goes together
  // with its counter rv_1, while rv_2 belongs to no bundle here and stays.
  offer.EndTime = Time::UtcNow() - std::chrono::seconds(1);
  _service.OnLtoFinished(offer);
  std::vector<std::string> left;
  for (const auto& [id, model] : *_profile.BundleInfo) left.push_back(id);
  // The ids come back in the order they were added, not sorted. The entry at another spot and the
  // default store are both kept.
  EXPECT_THAT(left, ElementsAre("elsewhere", "store", "after the store"));
  EXPECT_FALSE(_profile.RewardedProducts.contains("rv_1"));
  EXPECT_TRUE(_profile.RewardedProducts.contains("rv_2"));
  EXPECT_TRUE(_profile.DeleteInfo->empty());
  EXPECT_THAT(announced, ElementsAre("spring sale", "spring sale"));
  EXPECT_THAT(_sdk.Asked, ElementsAre("offer_finished campaign=spring sale", "offer_finished campaign=spring sale"));
}

TEST_F(TovrikServiceTest, TheServersTimeCorrectsTheClockAfterEachLoadedConfiguration) {
  TovrikServerTime source;
  NetworkTimeService time(&source);
  source.Load().Forget();
  time.Load().Forget();
  // The correction is the remote time minus the local one: 1,060,000 - 1,000,000 = 60,000 ms,
  // which is one minute.
  _sdk.SyncTime = {.LocalTimeMillis = 1'000'000, .RemoteTimeMillis = 1'060'000};
  _sdk.OnConfigLoaded.Raise();
  // The event alone does not change the clock; the new time is taken up while frames run, hence
  // the call below.
  EXPECT_FALSE(time.IsNetworkTimeProtected().Value());
  RunFrames();
  EXPECT_EQ(time.NetworkTimeDelta(), std::chrono::minutes(1));
  EXPECT_TRUE(time.IsNetworkTimeProtected().Value());

  // A local time of 0 counts as no usable sync. The difference would be 1,060,000 ms, but the
  // correction goes back to zero and the protection is withdrawn, so an earlier good value does
  // not linger.
  _sdk.SyncTime = {.LocalTimeMillis = 0, .RemoteTimeMillis = 1'060'000};
  _sdk.OnConfigLoaded.Raise();
  RunFrames();
  EXPECT_EQ(time.NetworkTimeDelta(), TimeSpan());
  EXPECT_FALSE(time.IsNetworkTimeProtected().Value());
}

TEST(TovrikConfig, TheExcludedDeepLinksMergeTheLocalAndTheRemoteLists) {
  TovrikConfig config;
  config.DeepLinkExcludeLocal = {"zovavod://local"};
  config.OnConfigUpdated();
  // Until a remote list has come, the merged list stays unset even though a local link is
  // configured. An unset list therefore differs from an empty one.
  EXPECT_FALSE(config.DeepLinkExcludeList);
  config.DeepLinkExcludeRemote = R"(["zovavod://a", "zovavod://b*"])";
  config.OnConfigUpdated();
  EXPECT_EQ(config.DeepLinkExcludeList, (std::set<std::string>{"zovavod://a", "zovavod://b*", "zovavod://local"}));
  // An empty remote list is still a valid answer. The merged list is rebuilt from both sources, so
  // the earlier remote links are gone and the local one remains.
  config.DeepLinkExcludeRemote = "[]";
  config.OnConfigUpdated();
  EXPECT_EQ(config.DeepLinkExcludeList, (std::set<std::string>{"zovavod://local"}));
}

class TovrikConfigTest : public HostTest {};

TEST_F(TovrikConfigTest, TheRemoteListIsReadAsTheFeatureServesIt) {
  // Qualified because the plain name would find the campaign helper defined above in this
  // namespace.
  Kelvane::TypeOf<TovrikConfig>();
  TovrikConfig config;
  config.DeepLinkExcludeLocal = {"zovavod://local"};
  FakeRemoteConfig remote;
  // A text feature holds the list as JSON; a list feature reaches the game as the same text.
  remote.Values["deep_link_exclude"] = std::string(R"(["zovavod://ads*"])");
  // The service is given the configuration to fill. Loading it both reads the feature and merges
  // the lists, so OnConfigUpdated is not called here.
  RemoteConfigService service{&remote, {&config}};
  service.Load().Forget();
  EXPECT_EQ(config.DeepLinkExcludeList, (std::set<std::string>{"zovavod://ads*", "zovavod://local"}));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(TovrikConfigTest, AMalformedRemoteListLeavesTheLocalOne) {
  TovrikConfig config;
  config.DeepLinkExcludeLocal = {"zovavod://local"};
  for (const std::string remote : {"[\"zovavod://a\", 3]", "{\"a\": 1}", "not json"}) {
    config.DeepLinkExcludeRemote = remote;
    config.OnConfigUpdated();
    EXPECT_EQ(config.DeepLinkExcludeList, (std::set<std::string>{"zovavod://local"})) << remote;
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Feature \"deep_link_exclude\" has invalid value"),
                                        HasSubstr("invalid value"), HasSubstr("invalid value")));
}

}  // namespace
}  // namespace Kelvane::Core
