/*
 * Drives the Android bridge against a fake Java side and checks what crosses in each direction.
 * For calls into the plugin, a test sets canned replies in the fake plugin's `Answers`, calls a
 * bridge method, then reads the names and arguments that the plugin recorded in `Calls`. For
 * callbacks it goes the other way: the test takes the object that the bridge handed to a setter
 * and calls it as Java would. `Calls` grows through a test, so the tests that compare whole lists
 * of methods either begin with a new phone or clear it first.
 */
#include "sdk/android/tovrik_android.hpp"

#include <gmock/gmock.h>

#include "engine/base/log.hpp"
#include "engine/host/tovrik_plugin/tovrik_plugin.hpp"
#include "sdk/android/campaign_reader.hpp"
#include "sdk/extension_methods.hpp"
#include "tests/support/fake_java.hpp"

namespace Kelvane::Tovrik {
namespace {

using testing::ElementsAre;
using Answer = FakeJavaObject::Answer;

/// A phone with the marketing plugin, whose instance is `Plugin`, and the enumerations it speaks in.
struct FakePhone {
  // The class proxy answers `getInstance` through the captured `this` and looks up `Plugin` at the
  // time of the call. The phone must therefore stay where it was built: in a copy, the lambda
  // would still point at the first one.
  FakePhone() {
    auto type = std::make_shared<JavaProxy>("plugin class");
    type->Define("getInstance", [this](const JavaArguments&) { return JavaValue(Plugin); });
    Java.Classes.emplace(TovrikAndroid::PluginClass, type);
    Java.Other = TovrikPlugin::StandIn::EnumerationClass;
  }

  FakeJava Java;
  std::shared_ptr<FakeJavaObject> Plugin = std::make_shared<FakeJavaObject>();
};

// The value is captured by copy, so the same answer serves any number of calls and does not depend
// on the caller's variable. An object is given as the same pointer each time.
template <class T>
Answer Gives(T value) {
  return [value](const JavaArguments&) { return JavaValue(value); };
}

JavaObject Object(std::map<std::string, JavaValue> getters) {
  auto object = std::make_shared<JavaProxy>("object");
  // Each getter keeps its own copy of its value, because `getters` is gone once the function
  // returns. Arguments are ignored.
  for (auto& [name, value] : getters) object->Define(name, [value](const JavaArguments&) { return value; });
  return object;
}

// Types arrive from Java as an object around a number, not as the number itself: `Typed(7)`
// answers 7 to `getValue`.
JavaObject Typed(int64_t value) { return Object({{"getValue", value}}); }

// The type goes through `Typed`, while the opacity is a plain number. The tests vary the type: 2
// reads as the screen without UI, and 42 makes the whole campaign unreadable.
JavaObject Screen(int64_t type, std::string color = "#FF000080", int64_t opacity = 100) {
  return Object({{"getAttributes", std::string("[]")},
                 {"getType", Typed(type)},
                 {"getScreenId", std::string("no_ui")},
                 {"getPortraitUrl", std::string("p")},
                 {"getLandscapeUrl", std::string("l")},
                 {"getButtonCloseTimeout", 2.5},
                 {"getBgColor", std::move(color)},
                 {"getBgOpacity", opacity},
                 {"getBgBlurred", true}});
}

// One product, which a rewarded campaign reads as a `RewardProduct` with a count of 1. The same
// text is used for other kinds of campaign to see which of them accept it.
constexpr std::string_view Rewarded =
    R"([{"productId": "hint_video", "productContext": {}, "productType": 3, "count": 1}])";

class TovrikAndroidTest : public testing::Test {
 protected:
  // Sets the first of the two answers that a campaign is read from. The bridge picks the getter
  // for the second answer by this type. Calling it again replaces the earlier answer, so one test
  // can go through several types.
  void Provide(int64_t type, std::string name = "c") {
    _phone.Plugin->Answers["provideCampaignFor"] = Gives(Object({{"getType", Typed(type)}, {"getName", name}}));
  }

  // The phone must be declared before the bridge: members are built in this order, and the bridge
  // is given the phone's `Java` when it is built. They are destroyed in reverse, so the bridge
  // goes first.
  FakePhone _phone;
  TovrikAndroid _bridge{_phone.Java};
};

TEST_F(TovrikAndroidTest, StartingRegistersEveryCallbackBeforeTheInit) {
  _bridge.InitializeSdk("zovavod", "config.json", "");
  // The match covers order and number, so it fails if a callback is registered after `init`, and
  // also if one is added or dropped.
  EXPECT_THAT(_phone.Plugin->Methods(),
              ElementsAre("setOnFeaturesUpdateCallback", "setLtoCompleteCallback", "setLtoUpdateCallback",
                          "setConfigLoadedCallback", "setSessionChangeCallback", "setAuthorizationStatusChangeCallback",
                          "setReferrerChangeCallback", "setForegroundStateChangeCallback", "init"));
  const JavaArguments& init = _phone.Plugin->Arguments("init");
  EXPECT_EQ(init.at(0).As<JavaObject>(), _phone.Java.Application);
  EXPECT_EQ(init.at(1).As<std::string>(), "zovavod");
  EXPECT_EQ(init.at(2).As<std::string>(), "config.json");
  // Java's null crosses as `std::monostate`, a different alternative from a string, so this tells
  // null apart from empty text.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(init.at(3)));
}

TEST_F(TovrikAndroidTest, CallsPassTheirArgumentsInThePluginsForms) {
  _bridge.TrackIncomeTransaction("Ad", {{.BonusName = "hint", .Quantity = 1, .FinalBalance = 3}}, std::nullopt);
  const JavaArguments& income = _phone.Plugin->Arguments("trackIncomeTransaction");
  EXPECT_EQ(income.at(1).As<std::string>(), R"([{"BonusName":"hint","Quantity":1,"FinalBalance":3}])");
  // With no product the last three arguments are still passed, as nulls. `at` throws for an index
  // that is not there, so the loop also shows that the call keeps its five arguments.
  for (size_t index = 2; index < 5; ++index) EXPECT_TRUE(std::holds_alternative<std::monostate>(income.at(index)));
  // A product without a price, as a video's reward, passes no price and no currency.
  _bridge.TrackIncomeTransaction("Ad", {}, ProductInfo{.ProductId = "hint_video"});
  // The method has now been called twice, so the later call is taken from the back of `Calls` and
  // not looked up by name.
  const JavaArguments& rewarded = _phone.Plugin->Calls.back().second;
  EXPECT_EQ(rewarded.at(2).As<std::string>(), "hint_video");
  for (size_t index = 3; index < 5; ++index) EXPECT_TRUE(std::holds_alternative<std::monostate>(rewarded.at(index)));

  _bridge.TrackProductsImpression(CampaignType::RewardedVideo, {"a", "b"});
  // A campaign type crosses as its number. Here 7 stands for a rewarded video, the same number
  // that a rewarded campaign carries when it is read back. Lists and maps cross as JSON text.
  EXPECT_EQ(_phone.Plugin->Arguments("trackProductsImpression").at(0).As<int64_t>(), 7);
  EXPECT_EQ(_phone.Plugin->Arguments("trackProductsImpression").at(1).As<std::string>(), R"(["a","b"])");

  _phone.Plugin->Answers["isCampaignAvailable"] = Gives(true);
  EXPECT_TRUE(_bridge.IsCampaignAvailable("c", "spot", {{"level", int64_t(3)}}));
  EXPECT_EQ(_phone.Plugin->Arguments("isCampaignAvailable").at(2).As<std::string>(), R"({"level":3})");

  ApplovinAdsImpression impression;
  impression.Id = "unit";
  _bridge.TrackAdsImpression(CampaignType::Interstitial, impression);
  // An interstitial is 0 in this argument, while the type that leads to
  // `getCurrentInterstitialCampaign` is 2. The two numberings are not interchangeable.
  EXPECT_EQ(_phone.Plugin->Arguments("trackAdsImpression").at(1).As<int64_t>(), 0);
  EXPECT_THAT(_phone.Plugin->Arguments("trackAdsImpression").at(2).As<std::string>(), testing::HasSubstr("\"unit\""));

  // The count is taken after the calls above, so equality at the end means that these three
  // methods pass nothing to the plugin on Android.
  const size_t before = _phone.Plugin->Calls.size();
  _bridge.SetAttStatus(true);
  _bridge.SetupConversionTracker("a", "b", "c", "d");
  _bridge.TrackAppLaunch();
  EXPECT_EQ(_phone.Plugin->Calls.size(), before);
}

TEST_F(TovrikAndroidTest, EnumerationsTravelAsTheirJavaConstants) {
  // Turns the first argument into text that can be compared: the word "null" for a Java null,
  // otherwise what the constant's `toString` gives.
  const auto sent = [this](std::string_view method) {
    const JavaValue& value = _phone.Plugin->Arguments(method).at(0);
    return std::holds_alternative<std::monostate>(value) ? "null"
                                                         : value.As<JavaObject>()->Call("toString").As<std::string>();
  };
  _bridge.SetEnvironment(Environment::Staging);
  EXPECT_EQ(sent("setEnvironment"), "STAGE");
  // Clears the first `setEnvironment`, so that the lookup by name can find only the next one.
  _phone.Plugin->Calls.clear();
  // A number with no matching constant is sent as null and raises no error on the way out.
  _bridge.SetEnvironment(Environment(5));
  EXPECT_EQ(sent("setEnvironment"), "null");
  _bridge.SetAuthorizationStatus(AuthorizationStatus::Unknown);
  EXPECT_EQ(sent("setAuthorizationStatus"), "UNKNOWN");

  const auto constant = [](std::string text) { return Object({{"toString", std::move(text)}}); };
  // Reading is stricter than sending. A constant is matched by its name, an unknown name raises an
  // `ArgumentError` that quotes it, and a null object raises a `NullReferenceError`.
  _phone.Plugin->Answers["getEnvironment"] = Gives(constant("STAGE"));
  EXPECT_EQ(_bridge.Environment(), Environment::Staging);
  _phone.Plugin->Answers["getEnvironment"] = Gives(constant("MOON"));
  EXPECT_THAT([this] { _bridge.Environment(); },
              testing::ThrowsMessage<ArgumentError>(testing::StrEq("Invalid environment value: MOON")));
  _phone.Plugin->Answers["getAuthorizationStatus"] = Gives(JavaObject());
  EXPECT_THROW(_bridge.AuthorizationStatus(), NullReferenceError);
}

TEST_F(TovrikAndroidTest, ARewardedCampaignIsReadWithItsProductsAndScreen) {
  // Reading takes two calls: `provideCampaignFor` gives the type and the name, then type 7 leads
  // to the rewarded getter, whose object gives the products and the screen.
  Provide(7, "hint_video");
  _phone.Plugin->Answers["getCurrentRewardedCampaign"] =
      Gives(Object({{"getProducts", std::string(Rewarded)}, {"getScreen", Screen(2)}}));
  const auto campaign = std::dynamic_pointer_cast<RewardedVideoCampaign>(_bridge.CampaignFor("hintTapped", {}, true));
  ASSERT_TRUE(campaign);
  EXPECT_EQ(campaign->Name, "hint_video");
  EXPECT_EQ(campaign->Type, CampaignType::RewardedVideo);
  EXPECT_EQ(_phone.Plugin->Arguments("getCurrentRewardedCampaign").at(0).As<int64_t>(), 7);
  EXPECT_EQ(dynamic_cast<RewardProduct&>(*campaign->Products.at(0)).Count, 1);
  EXPECT_EQ(campaign->Screen.Type, ScreenType::NoUI);
  EXPECT_EQ(campaign->Screen.Opacity, 100);
  // The default "#FF000080" is read in pairs: FF is 1, the two 00 are 0, and 80 is 128, which
  // makes the alpha 128/255. The opacity of 100 stays a separate value and is not multiplied in.
  EXPECT_EQ(campaign->Screen.Color, (Color{1, 0, 0, 128 / 255.f}));
  EXPECT_FALSE(campaign->Screen.Attributes);
  // An empty set of parameters is sent as an empty JSON object, not as null.
  EXPECT_EQ(_phone.Plugin->Arguments("provideCampaignFor").at(1).As<std::string>(), "{}");
  EXPECT_EQ(_phone.Plugin->Arguments("provideCampaignFor").at(2).As<bool>(), true);
}

TEST_F(TovrikAndroidTest, EachKindIsAskedOfItsOwnGetter) {
  const struct {
    int64_t Type;
    std::string Getter;
  } cases[] = {{13, "getCurrentExternalCampaign"},    {5, "getCurrentCrossPromoCampaign"},
               {2, "getCurrentInterstitialCampaign"}, {8, "getCurrentBannerCampaign"},
               {16, "getCurrentBonusCampaign"},       {0, "getCurrentSubscriptionCampaign"}};
  // The second getter has no answer here, so no campaign comes back. The recorded calls still show
  // which getter the type led to.
  for (const auto& [type, getter] : cases) {
    _phone.Plugin->Calls.clear();
    Provide(type);
    EXPECT_FALSE(_bridge.CampaignFor("spot", {}, false)) << type;
    EXPECT_THAT(_phone.Plugin->Methods(), ElementsAre("provideCampaignFor", getter)) << type;
  }
  // None of these types leads to a second call. Type 3 still gives a campaign, made from the first
  // answer alone, while -1, 1 and 99 give none.
  for (const int64_t type : {-1, 1, 3, 99}) {
    _phone.Plugin->Calls.clear();
    Provide(type);
    const auto campaign = _bridge.CampaignFor("spot", {}, false);
    EXPECT_EQ(bool(campaign), type == 3) << type;
    EXPECT_THAT(_phone.Plugin->Methods(), ElementsAre("provideCampaignFor")) << type;
  }
}

TEST_F(TovrikAndroidTest, ACampaignThatDoesNotReadIsLeftOutAndTheGameGoesOn) {
  // The failures below are expected, so printing is off while they happen and is turned on again
  // at the end for the tests that follow.
  Log::SetPrinting(false);
  Provide(9);
  _phone.Plugin->Answers["getCurrentInAppCampaign"] =
      Gives(Object({{"getProducts", std::string(Rewarded)}, {"getScreen", Screen(0)}}));
  EXPECT_FALSE(_bridge.CampaignFor("spot", {}, false));

  // The same object that was refused as an in-app campaign is accepted as a mixed one, so the
  // outcome depends on the kind of campaign and not on the data alone.
  Provide(17);
  _phone.Plugin->Answers["getCurrentMixedCampaign"] = _phone.Plugin->Answers["getCurrentInAppCampaign"];
  EXPECT_TRUE(_bridge.CampaignFor("spot", {}, false));

  // Two faults in an otherwise good rewarded campaign: a screen type that is not known, and
  // product text that is not JSON. Both give a null campaign, and no exception reaches the caller.
  Provide(7);
  _phone.Plugin->Answers["getCurrentRewardedCampaign"] =
      Gives(Object({{"getProducts", std::string(Rewarded)}, {"getScreen", Screen(42)}}));
  EXPECT_FALSE(_bridge.CampaignFor("spot", {}, false));
  _phone.Plugin->Answers["getCurrentRewardedCampaign"] =
      Gives(Object({{"getProducts", std::string("[{]")}, {"getScreen", Screen(2)}}));
  EXPECT_FALSE(_bridge.CampaignFor("spot", {}, false));
  Log::SetPrinting(true);
}

TEST(CampaignScreen, ABackgroundColourIsSixOrEightDigitsAndGreyOtherwise) {
  constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
  EXPECT_EQ(ExtensionMethods::ToColor("#FF000080"), (Color{1, 0, 0, 128 / 255.f}));
  EXPECT_EQ(ExtensionMethods::ToColor("#00FF00"), (Color{0, 1, 0, 1}));
  // Three digits are not widened, so "#F00" is grey and not red. Text that does not fit falls back
  // to grey without an error. Six digits, as above, get an alpha of 1.
  for (const std::string_view text : {"red", "#F00", ""}) EXPECT_EQ(ExtensionMethods::ToColor(text), Grey);
}

TEST_F(TovrikAndroidTest, CallbacksRaiseTheBridgesEvents) {
  _bridge.InitializeSdk("zovavod", "", "id");
  // Gives the object that the bridge registered with a setter. It works only after
  // `InitializeSdk`, which is where the setters are called.
  const auto callback = [this](std::string_view setter) {
    return _phone.Plugin->Arguments(setter).at(0).As<JavaObject>();
  };
  int session = 0;
  bool background = false;
  // Starts with one offer, so that an update with an empty list can be told apart from no update
  // at all.
  std::vector<LtoInfo> offers{{}};
  const auto a = _bridge.OnSessionChanged.Subscribe([&](int number) { session = number; });
  const auto b = _bridge.OnApplicationEnterBackground.Subscribe([&] { background = true; });
  const auto c = _bridge.OnLtoDidUpdate.Subscribe([&](const std::vector<LtoInfo>& set) { offers = set; });
  callback("setSessionChangeCallback")->Call("onChange", {int64_t(4)});
  // The plugin reports whether the game is in the foreground, so false is what raises the
  // background event.
  callback("setForegroundStateChangeCallback")->Call("onChange", {false});
  callback("setLtoUpdateCallback")->Call("onUpdate", {std::string("[]")});
  EXPECT_EQ(session, 4);
  EXPECT_TRUE(background);
  EXPECT_TRUE(offers.empty());

  Log::SetPrinting(false);
  // One offer is put back so that the size shows whether an event came. Text that is not JSON
  // raises no update, and neither does a completion, so the size stays 1.
  offers = {{}};
  callback("setLtoUpdateCallback")->Call("onUpdate", {std::string("{not json")});
  callback("setLtoCompleteCallback")->Call("onComplete", {std::string("[]")});
  Log::SetPrinting(true);
  EXPECT_EQ(offers.size(), 1u);
}

TEST_F(TovrikAndroidTest, ACampaignUpdateReachesOnlyItsLatestSubscription) {
  std::vector<std::string> heard;
  _bridge.SubscribeCampaignUpdates("c", [&](std::shared_ptr<ICampaign>) { heard.push_back("first"); });
  _bridge.SubscribeCampaignUpdates(
      "c", [&](std::shared_ptr<ICampaign> campaign) { heard.push_back(campaign ? campaign->Name : "none"); });
  // Each subscription hands the plugin an object of its own as the second argument, even for the
  // same name. Calling the later object must reach the second handler alone, which records the
  // name "c" of the campaign made from the call's two arguments.
  const JavaObject first = _phone.Plugin->Calls.at(0).second.at(1).As<JavaObject>();
  const JavaObject second = _phone.Plugin->Calls.at(1).second.at(1).As<JavaObject>();
  EXPECT_NE(first, second);
  second->Call("onUpdate", {int64_t(3), std::string("c")});
  EXPECT_THAT(heard, ElementsAre("c"));

  _bridge.UnsubscribeCampaignUpdates("c");
  // Java may still hold the object after the subscription ends, so a late call on it must be
  // ignored: `heard` keeps its single entry.
  second->Call("onUpdate", {int64_t(3), std::string("c")});
  EXPECT_THAT(heard, ElementsAre("c"));
  EXPECT_EQ(_phone.Plugin->Methods().back(), "unsubscribeCampaignUpdates");
  _phone.Plugin->Calls.clear();
  // With no subscription left under that name, a second removal stops in the bridge and the plugin
  // is not called.
  _bridge.UnsubscribeCampaignUpdates("c");
  EXPECT_TRUE(_phone.Plugin->Calls.empty());
}

TEST_F(TovrikAndroidTest, PropertiesAreAskedOfThePluginEachTime) {
  _phone.Plugin->Answers["getLimits"] = Gives(Object({{"getGlobalInterval", 1.0},
                                                      {"getSessionsInterval", 2.0},
                                                      {"getInterstitialInterval", 90.0},
                                                      {"getRewardInterstitialInterval", 4.0},
                                                      {"getInterstitialPerSession", int64_t(5)},
                                                      {"getImpressionPerSession", int64_t(6)}}));
  EXPECT_EQ(_bridge.Limits().InterstitialInterval, 90);
  EXPECT_EQ(_bridge.Limits().ImpressionsPerSession, 6);
  // With no answer set, the time reads as zero and does not throw. The answer set next is seen at
  // the following read, so the earlier result was not kept.
  EXPECT_EQ(_bridge.LastContextSyncTime().LocalTimeMillis, 0);
  _phone.Plugin->Answers["getContextSyncTime"] =
      Gives(Object({{"getLocalTimeMillis", int64_t(7)}, {"getRemoteTimeMillis", int64_t(8)}}));
  EXPECT_EQ(_bridge.LastContextSyncTime().RemoteTimeMillis, 8);
  _phone.Plugin->Answers["isPortraitOrientation"] = Gives(false);
  EXPECT_FALSE(_bridge.IsPortrait());
  // Text where a number is due is an error for the caller, not a session number of 0.
  _phone.Plugin->Answers["getSessionNumber"] = Gives(std::string("three"));
  EXPECT_THROW(_bridge.SessionNumber(), JavaError);
}

}  // namespace
}  // namespace Kelvane::Tovrik
