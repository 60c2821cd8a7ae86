#include "engine/host/tovrik_plugin/tovrik_plugin.hpp"

#include <fmt/format.h>

#include "engine/async/time.hpp"
#include "engine/describe/json.hpp"
#include "engine/host/files.hpp"
#include "engine/host/tovrik_plugin/targeting.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::TovrikPlugin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The tests lean on the order: "gift" comes before "inter" and both answer session_start, so
// "inter" gets that spot only when away_time is under 600. The offer's dates surround the
// fixture's clock, which stands in 2026.
constexpr std::string_view Plan = R"({
  "features": {"default": {"a": 1}, "current": {"a": 2}},
  "campaigns": [
    {"name": "gift", "type": "Bonus", "spots": ["session_start"], "params": {"away_time": {"min": 600}},
     "products": [{"id": "no_ui_comeback", "type": "Bonus", "payout": {"items": [{"bonus": "hint", "count": 2}]}}]},
    {"name": "inter", "type": "Interstitial", "spots": ["levelOpened", "session_start"], "minInterval": 60,
     "maxPerSession": 2}
  ],
  "offers": [{"name": "sale", "spot": "mainLto1", "start": "2020-01-01T00:00:00Z", "end": "2030-01-01T00:00:00Z",
              "badge": {"title": "Sale"}}]
})";

class StandInTest : public HostTest {
 protected:
  StandInTest() {
    _clock.SetUtc(*DateTime::ParseIso8601("2026-06-01T12:00:00Z"));
    _plugin->UseDocument(Plan, "plan");
  }

  /// A callback that notes each call as "method(arguments)".
  JavaObject Callback(std::string_view setter, std::string method) {
    auto proxy = std::make_shared<JavaProxy>("callback");
    // The method name is captured by value because the proxy outlives this call; the fixture
    // itself is captured by pointer and must outlive the proxy.
    proxy->On(method, [this, method](const JavaArguments& arguments) {
      std::string call = method + "(";
      for (const JavaValue& argument : arguments) {
        // Texts, whole numbers and flags are written one after another without a separator; any
        // other kind of argument adds nothing. A session change with the number 1 becomes
        // "onChange(1)".
        if (const auto* text = std::get_if<std::string>(&argument)) call += *text;
        if (const auto* number = std::get_if<int64_t>(&argument)) call += std::to_string(*number);
        if (const auto* flag = std::get_if<bool>(&argument)) call += *flag ? "true" : "false";
      }
      _heard.push_back(call + ")");
    });
    _plugin->Call(setter, {proxy});
    return proxy;
  }

  void Start() { _plugin->Call("init", {JavaValue(), std::string("zovavod"), std::string(), JavaValue()}); }

  // Turns the answer into a name, or "none" for an empty one. Asking counts as a visit to a spot
  // that a campaign names, but not as an impression: an interval starts only with
  // trackAdsImpression.
  std::string Provide(std::string spot, std::string params = "{}", bool silent = false) {
    const JavaValue answer = _plugin->Call("provideCampaignFor", {std::move(spot), std::move(params), silent});
    if (std::holds_alternative<std::monostate>(answer)) return "none";
    return answer.As<JavaObject>()->Call("getName").As<std::string>();
  }

  std::vector<std::string> _heard;
  std::shared_ptr<StandIn> _plugin = std::make_shared<StandIn>(_host);
};

TEST_F(StandInTest, EachLaunchIsASessionReportedAFrameLater) {
  Callback("setSessionChangeCallback", "onChange");
  Start();
  EXPECT_TRUE(_heard.empty());
  RunFrames();
  EXPECT_THAT(_heard, ElementsAre("onChange(1)"));
  EXPECT_EQ(_plugin->Call("getSessionNumber").As<int64_t>(), 1);

  StandIn next(_host);
  next.Call("init", {JavaValue(), std::string(), std::string(), JavaValue()});
  EXPECT_EQ(next.Call("getSessionNumber").As<int64_t>(), 2);
  EXPECT_EQ(next.Call("getClientId").As<std::string>(), _plugin->Call("getClientId").As<std::string>());
}

TEST_F(StandInTest, TheConfigurationAndThenTheFeaturesArriveAfterTheirDelays) {
  Callback("setConfigLoadedCallback", "onLoaded");
  Callback("setOnFeaturesUpdateCallback", "onUpdate");
  Callback("setLtoUpdateCallback", "onUpdate");
  Start();
  // Until the current features arrive this is an empty object, while the defaults can be read at
  // once.
  EXPECT_EQ(_plugin->Call("getAllFeatures").As<std::string>(), "{}");
  EXPECT_EQ(_plugin->Call("getAllDefaultFeatures").As<std::string>(), R"({"a":1})");
  // The waits add up to 0.4, 0.6 and 1.1 seconds: nothing at the first, the configuration by the
  // second, features and offers by the third.
  RunSeconds(0.4f);
  EXPECT_TRUE(_heard.empty());
  RunSeconds(0.2f);
  EXPECT_THAT(_heard, ElementsAre("onLoaded()"));
  RunSeconds(0.5f);
  ASSERT_EQ(_heard.size(), 3u);
  EXPECT_EQ(_heard[1], "onUpdate()");
  EXPECT_THAT(_heard[2], HasSubstr(R"("name":"sale")"));
  EXPECT_EQ(_plugin->Call("getAllFeatures").As<std::string>(), R"({"a":2})");
}

TEST_F(StandInTest, TheFirstCampaignThatTargetsASpotAnswersIt) {
  Start();
  // 700 meets the minimum of 600, also when written as text; 30 does not, so the next campaign in
  // the list answers.
  EXPECT_EQ(Provide("session_start", R"({"away_time": 700})"), "gift");
  EXPECT_EQ(Provide("session_start", R"({"away_time": "700"})"), "gift");
  EXPECT_EQ(Provide("session_start", R"({"away_time": 30})"), "inter");
  EXPECT_EQ(Provide("hintTapped"), "none");
  // Unreadable parameters do not fail the call, and "inter" sets no condition on them.
  EXPECT_EQ(Provide("levelOpened", "not json"), "inter");

  // Other campaigns have answered since, so "gift" is asked for again before the current bonus
  // campaign is read.
  EXPECT_EQ(Provide("session_start", R"({"away_time": 700})"), "gift");
  const JavaObject gift = _plugin->Call("getCurrentBonusCampaign", {int64_t(15)}).As<JavaObject>();
  EXPECT_EQ(Json::parse(gift->Call("getProducts").As<std::string>())[0]["productId"], "no_ui_comeback");
  // The plan has no rewarded campaign, so none can be current.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(_plugin->Call("getCurrentRewardedCampaign", {int64_t(7)})));
  EXPECT_TRUE(
      _plugin->Call("isCampaignAvailable", {std::string("inter"), std::string("levelOpened"), std::string("{}")})
          .As<bool>());
}

TEST_F(StandInTest, OnlyTheSpotsThatCampaignsNameCountTheirVisits) {
  Start();
  // A spot name can come from outside and be of any length. Were each one counted, the saved state
  // would grow with it, here by 100,000 characters.
  const std::string link = "open_spot_" + std::string(100'000, 'x');
  for (int visit = 0; visit < 3; ++visit) {
    EXPECT_EQ(Provide(link), "none");
    Provide("levelOpened");
  }
  EXPECT_FALSE(_plugin->State().Visits.contains(link));
  EXPECT_EQ(_plugin->State().Visits.at("levelOpened").Total, 3);
  const std::filesystem::path file = _host.DataFolder() / "tovrik" / "plugin.json";
  EXPECT_LT(Files::ReadText(file).value_or("").size(), 10'000u);

  // A file that counted them before forgets them at the next start; the shipped campaigns name "levelOpened".
  Json saved = Json::parse(*Files::ReadText(file));
  saved["visits"][link] = saved["visits"]["levelOpened"];
  Files::WriteAtomically(file, saved.dump());
  const StandIn next(_host);
  EXPECT_FALSE(next.State().Visits.contains(link));
  EXPECT_EQ(next.State().Visits.at("levelOpened").Total, 3);
}

TEST_F(StandInTest, AShownCampaignWaitsItsIntervalAndKeepsItsLimits) {
  Start();
  const auto show = [this] {
    if (Provide("levelOpened") != "inter") return false;
    _plugin->Call("trackAdsImpression", {int64_t(2), int64_t(0), std::string("{}")});
    return true;
  };
  EXPECT_TRUE(show());
  EXPECT_EQ(Provide("levelOpened"), "none");
  // One second more than the minInterval of 60.
  _clock.SetUtc(Time::UtcNow() + 61s);
  EXPECT_TRUE(show());
  // The interval is over once more, so only the limit of two a session can refuse now.
  _clock.SetUtc(Time::UtcNow() + 61s);
  EXPECT_EQ(Provide("levelOpened"), "none") << "two a session";

  StandIn next(_host);
  next.UseDocument(Plan, "plan");
  next.Call("init", {JavaValue(), std::string(), std::string(), JavaValue()});
  // A non-zero index means that the variant holds an answer. The new session starts its own count,
  // while the total below stays at 2, since nothing was shown.
  EXPECT_TRUE(next.Call("provideCampaignFor", {std::string("levelOpened"), std::string("{}"), false}).index());
  EXPECT_EQ(next.State().Impressions.at("inter").Total, 2);
}

TEST_F(StandInTest, AnIntervalShownUnderAClockSetAheadRunsFromWhenTheClockWasTurnedBack) {
  Start();
  const DateTime start = Time::UtcNow();
  // Each round shows the campaign with the clock ahead, then turns the clock back, which leaves
  // the last impression in the future.
  for (const TimeSpan ahead : {TimeSpan(3h), TimeSpan(std::chrono::days(365)), TimeSpan(std::chrono::years(40))}) {
    _clock.SetUtc(start + ahead);
    ASSERT_EQ(Provide("levelOpened"), "inter");
    _plugin->Call("trackAdsImpression", {int64_t(2), int64_t(0), std::string("{}")});
    // Counted from an impression three hours ahead, the wait would be three hours and a minute; it
    // has to be one minute from the time now set.
    _clock.SetUtc(start);
    EXPECT_EQ(Provide("levelOpened"), "none") << "the interval starts again from now";
    _clock.SetUtc(Time::UtcNow() + 61s);
    EXPECT_EQ(Provide("levelOpened"), "inter") << "and holds the campaign back no longer";
    EXPECT_LE(_plugin->State().Impressions.at("inter").Last, Time::UtcNow());
    _plugin->Call("trackAdsImpression", {int64_t(2), int64_t(0), std::string("{}")});
    // A new session for the next round, as the campaign shows twice in one.
    _plugin = std::make_shared<StandIn>(_host);
    _plugin->UseDocument(Plan, "plan");
    Start();
  }
}

// Begins with a campaign, parameters and a state that fit together, then changes one thing at a
// time, so each refusal has a single cause.
TEST(Targeting, ACampaignMeetsEveryConditionOrAnswersNothing) {
  const DateTime now = *DateTime::ParseIso8601("2026-06-01T12:00:00Z");
  PlanCampaign campaign{.Name = "c", .Kind = CampaignKind::Interstitial, .Spots = {"spot"}};
  campaign.Params = Json{{"mode", "default"}, {"level", {{"min", 5}, {"max", 10}}}};
  // The state is in session 2, right on the minimum, which counts as met.
  campaign.Sessions.Min = 2;
  PluginState state{.Sessions = 2};
  const Json params{{"mode", "default"}, {"level", 7}};
  EXPECT_TRUE(Targets(campaign, "spot", params, state, now));
  EXPECT_FALSE(Targets(campaign, "other", params, state, now));
  // From here in turn: another mode, level 11 above the maximum of 10, no level at all, and
  // session 1 under the minimum of 2.
  EXPECT_FALSE(Targets(campaign, "spot", Json{{"mode", "space"}, {"level", 7}}, state, now));
  EXPECT_FALSE(Targets(campaign, "spot", Json{{"mode", "default"}, {"level", 11}}, state, now));
  EXPECT_FALSE(Targets(campaign, "spot", Json{{"mode", "default"}}, state, now));
  EXPECT_FALSE(Targets(campaign, "spot", params, PluginState{.Sessions = 1}, now));
  // Only once the launch has run long enough.
  campaign.SessionSeconds.Min = 90;
  state.SessionStart = now - 60s;
  EXPECT_FALSE(Targets(campaign, "spot", params, state, now));
  // The bound is inclusive: 60 seconds are too few, exactly 90 are enough.
  state.SessionStart = now - 90s;
  EXPECT_TRUE(Targets(campaign, "spot", params, state, now));
  campaign.SessionSeconds = {};

  campaign.MaxTotal = 3;
  // Three impressions in all reach the limit of three, although they belong to an earlier session.
  state.Impressions["c"] = {.Total = 3, .SessionCount = 0, .Session = 1, .Last = now - 24h};
  EXPECT_FALSE(Targets(campaign, "spot", params, state, now));
  // Zero means no limit, so the same three impressions no longer matter.
  campaign.MaxTotal = 0;
  EXPECT_TRUE(Targets(campaign, "spot", params, state, now)) << "another session's count";

  // The value comes first, the condition second. Numbers are equal by value and a plain condition
  // does not convert text, but a range reads "2" as a number; a flag is never taken for one.
  EXPECT_TRUE(Meets(Json(2), Json(2.0)));
  EXPECT_FALSE(Meets(Json("2"), Json(2)));
  EXPECT_TRUE(Meets(Json("2"), Json{{"min", 1}}));
  EXPECT_FALSE(Meets(Json(true), Json{{"min", 0}}));
}

TEST_F(StandInTest, ADocumentAtFaultNamesItsNodeAndTheLastOnePlaysOn) {
  // Faults that make UseDocument throw: an unknown field, a wrong type, a value out of range and
  // text that breaks off. The message starts with the name given to the document.
  const struct {
    std::string Text;
    std::string Fault;
  } cases[] = {
      {R"({"campaigns": [], "spotz": 1})", "plan: "},
      {R"({"campaigns": {"name": "a"}})", "plan: at campaigns"},
      {R"({"featuresDelay": 0})", "plan: at featuresDelay: 0 is outside"},
      {R"({"features": {"default": 1}})", "plan: features: not an object"},
      {R"({"store": {"prices": {"pack": 2.99}}})", "plan: at store/prices/pack"},
      {R"({"campaigns": [)", "plan: "},
  };
  for (const auto& [text, fault] : cases) {
    EXPECT_THAT([&] { _plugin->UseDocument(text, "plan"); }, testing::ThrowsMessage<JsonError>(HasSubstr(fault)))
        << text;
  }
  // A refused document replaces nothing, so the fixture's plan still answers.
  Start();
  EXPECT_EQ(Provide("levelOpened"), "inter");
}

TEST_F(StandInTest, ACampaignOrOfferAtFaultCostsOnlyItselfAndIsLoggedWithItsPlace) {
  const struct {
    std::string Entry;
    std::string Fault;
  } campaigns[] = {
      {R"({"name": "a", "type": "Moon", "spots": ["s"]})", "plan: at campaigns/1/type"},
      {R"({"name": "a", "type": "Interstitial", "spots": []})", "at campaigns/2 \"a\": answers no spot"},
      {R"({"name": "a", "type": "RewardedVideo", "spots": ["s"]})", "at campaigns/3 \"a\": has no products"},
      {R"({"name": "a", "type": "RewardedVideo", "spots": ["s"], "products": [{"id": "p", "type": "Bonus"}]})",
       "\"p\" is not of a kind"},
      {R"({"name": "a", "type": "Interstitial", "spots": ["s"], "params": {"x": {"min": "1"}}})", "params.x"},
      {R"({"name": "a", "type": "Interstitial", "spots": ["s"], "minInterval": -1})",
       "at campaigns/6/minInterval: -1 is outside"},
      {R"({"name": "a", "type": "Interstitial", "spots": ["s"], "spotz": 1})",
       "at campaigns/7 \"a\": PlanCampaign has no field"},
      {R"({"name": "inter", "type": "Interstitial", "spots": ["s"]})", "at campaigns/8 \"inter\": the name is given"},
      {"3", "plan: at campaigns/9"},
  };
  // Each text is pasted into the document as it stands, so it can be a quoted string, or close the
  // count and add a nested list whose own count is at fault. 2147483647 would fit an int but
  // exceeds the limit of 1000000.
  const struct {
    std::string Count;
    std::string Place;
  } counts[] = {{"3e9", "items/0/count"},    {"2147483647", "items/0/count"},
                {"-1", "items/0/count"},     {"1.5", "items/0/count"},
                {"\"-2\"", "items/0/count"}, {"1, \"items\": [{\"count\": -2}]", "items/0/items/0/count"}};
  // The sound campaign takes index 0, so the faulty ones start at campaigns/1; the eighth of them
  // repeats its name.
  std::string document = R"({"campaigns": [{"name": "inter", "type": "Interstitial", "spots": ["levelOpened"]})";
  std::vector<std::string> faults;
  for (const auto& [entry, fault] : campaigns) {
    document += ", " + entry;
    faults.push_back(fault);
  }
  for (const auto& [count, place] : counts) {
    // The doubled braces are literal ones for fmt. The number of faults so far, from 9 on, keeps
    // the names apart, or the entries would fail as duplicates instead.
    document += fmt::format(R"(, {{"name": "gift {}", "type": "Bonus", "spots": ["session_start"],
        "products": [{{"id": "g", "type": "Bonus", "payout": {{"items": [{{"bonus": "hint", "count": {}}}]}}}}]}})",
                            faults.size(), count);
    faults.push_back(fmt::format("the product \"g\": payout/{}: not a whole number from 0 to 1000000", place));
  }
  // Two offers at fault, then a sound one that must remain.
  document += R"(], "offers": [{"name": "o", "spot": "s", "start": "2030-01-01", "end": "2020-01-01"},
                               {"name": "p", "spot": "s", "start": "tomorrow", "end": "2020-01-01"},
                               {"name": "sale", "spot": "mainLto1", "start": "2020-01-01", "end": "2030-01-01"}]})";
  faults.push_back("at offers/0 \"o\": ends before it starts");
  faults.push_back("at offers/1/start");
  _plugin->UseDocument(document, "plan");
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), faults.size()) << testing::PrintToString(errors);
  // Errors are logged in the document's order, the same in which the faults were collected: nine
  // campaigns, six counts and two offers.
  for (size_t index = 0; index < faults.size(); ++index) EXPECT_THAT(errors[index], HasSubstr(faults[index]));
  ASSERT_EQ(_plugin->Plan().Campaigns.size(), 1u);
  ASSERT_EQ(_plugin->Plan().Offers.size(), 1u);
  Start();
  EXPECT_EQ(Provide("levelOpened"), "inter");
}

TEST_F(StandInTest, AMissingDocumentIsAnErrorAndNoCampaignRuns) {
  Files::WriteAtomically(_host.DataFolder() / StandIn::DocumentPath, "{not json");
  StandIn broken(_host);
  const auto errors = TakeErrors();
  // The broken file counts in a development build alone: there it gives one error and an empty
  // plan. Other builds log no error, and the last check then asks nothing of the campaigns.
  ASSERT_EQ(errors.size(), ZOVAVOD_DEVELOPMENT ? 1u : 0u);
  if (ZOVAVOD_DEVELOPMENT) EXPECT_THAT(errors[0], HasSubstr(StandIn::DocumentPath));
  EXPECT_TRUE(broken.Plan().Campaigns.empty() || !ZOVAVOD_DEVELOPMENT);
}

TEST_F(StandInTest, ACompletedOfferIsReportedAndStaysCompleted) {
  Callback("setLtoCompleteCallback", "onComplete");
  Callback("setLtoUpdateCallback", "onUpdate");
  Start();
  // Long enough for the first offers to be reported; those reports are then cleared away.
  RunSeconds(1.1f);
  _heard.clear();
  _plugin->Call("completeOffer", {std::string("sale")});
  // Completing it again must add nothing: one completion and one update are heard in all.
  _plugin->Call("completeOffer", {std::string("sale")});
  RunFrames();
  ASSERT_EQ(_heard.size(), 2u);
  EXPECT_THAT(_heard[0], HasSubstr(R"("name":"sale")"));
  EXPECT_EQ(_heard[1], "onUpdate([])");

  StandIn next(_host);
  next.UseDocument(Plan, "plan");
  EXPECT_THAT(next.State().CompletedOffers, ElementsAre("sale"));
}

TEST_F(StandInTest, OffersComeAndGoWithTheirDates) {
  Callback("setLtoUpdateCallback", "onUpdate");
  // One minute before the sale begins, so the first update carries an empty list.
  _clock.SetUtc(*DateTime::ParseIso8601("2019-12-31T23:59:00Z"));
  Start();
  RunSeconds(1.1f);
  EXPECT_THAT(_heard, ElementsAre("onUpdate([])"));
  _clock.SetUtc(*DateTime::ParseIso8601("2020-01-01T00:00:00Z"));
  RunSeconds(1.1f);
  ASSERT_EQ(_heard.size(), 2u);
  // Strips "onUpdate(", which is 9 characters, and the closing bracket, 10 in all, to leave the
  // JSON list.
  const Json offer = Json::parse(_heard[1].substr(9, _heard[1].size() - 10))[0];
  // 2020-01-01T00:00:00Z in Unix seconds.
  EXPECT_EQ(offer["startTimeSec"], 1577836800);
  EXPECT_EQ(offer["badgeCreative"]["title"], "Sale");
}

TEST_F(StandInTest, AnOfferWaitsForTheHighestLevelThatTheGameReportsAndTheLevelIsKept) {
  _plugin->UseDocument(R"({"offers": [{"name": "later", "spot": "mainLto1", "start": "2020-01-01T00:00:00Z",
                                       "end": "2030-01-01T00:00:00Z", "levels": {"min": 6}}]})",
                       "plan");
  Callback("setLtoUpdateCallback", "onUpdate");
  Start();
  RunSeconds(1.1f);
  // One level short of the minimum: the list stays empty, and an unchanged list is not reported
  // again.
  _plugin->Call("setGameMaxLevel", {int64_t(5)});
  RunFrames();
  EXPECT_THAT(_heard, ElementsAre("onUpdate([])"));
  // Level 6 is on the bound and brings the offer in.
  _plugin->Call("setGameMaxLevel", {int64_t(6)});
  RunFrames();
  ASSERT_EQ(_heard.size(), 2u);
  EXPECT_THAT(_heard[1], HasSubstr(R"("name":"later")"));
  // An event mode's track tells its own, lower level: the offer stays.
  _plugin->Call("setGameMaxLevel", {int64_t(2)});
  RunFrames();
  EXPECT_EQ(_heard.size(), 2u);

  StandIn next(_host);
  // The highest level is what was saved, not the 2 reported last.
  EXPECT_EQ(next.State().MaxLevel, 6);
}

TEST_F(StandInTest, ACampaignGivesOnlyTheProductsInsideTheirDates) {
  _plugin->UseDocument(R"({"campaigns": [{"name": "news", "type": "Mixed", "spots": ["newsfeed_open"], "products": [
      {"id": "always", "type": "Info"},
      {"id": "winter", "type": "Info", "start": "2026-12-01T00:00:00Z", "end": "2027-03-20T00:00:00Z"},
      {"id": "spring", "type": "Info", "start": "2027-03-20T00:00:00Z"}]}]})",
                       "plan");
  // Moves the clock and asks for the campaign anew each time, because the products are chosen by
  // the date of the request.
  const auto products = [this](std::string_view at) {
    _clock.SetUtc(*DateTime::ParseIso8601(at));
    EXPECT_EQ(Provide("newsfeed_open"), "news");
    const auto campaign = _plugin->Call("getCurrentMixedCampaign", {int64_t(CampaignKind::Mixed)}).As<JavaObject>();
    std::vector<std::string> ids;
    for (const Json& product : Json::parse(campaign->Call("getProducts").As<std::string>()))
      ids.push_back(product["productId"].get<std::string>());
    return ids;
  };
  EXPECT_THAT(products("2026-11-30T23:59:59Z"), ElementsAre("always"));
  EXPECT_THAT(products("2026-12-20T00:00:00Z"), ElementsAre("always", "winter"));
  // This moment is both the end of "winter" and the start of "spring". A start is inclusive and an
  // end exclusive, so the two never show together.
  EXPECT_THAT(products("2027-03-20T00:00:00Z"), ElementsAre("always", "spring"));

  // A product whose dates are reversed takes its whole campaign with it, and the error names the
  // product.
  _plugin->UseDocument(R"({"campaigns": [{"name": "odd", "type": "Mixed", "spots": ["a"], "products": [
      {"id": "x", "type": "Info", "start": "2027-03-20T00:00:00Z", "end": "2027-03-19T00:00:00Z"}]}]})",
                       "plan");
  EXPECT_TRUE(_plugin->Plan().Campaigns.empty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"(the product "x" ends before it starts)")));
}

TEST_F(StandInTest, EveryCallIsJournalled) {
  Start();
  Provide("levelOpened", R"({"deep_link": "x"})");
  _plugin->Call("trackRewardGranted", {std::string("hint_video")});
  const auto journal = ReadJournal("tovrik-plugin");
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal[0]["method"], "init");
  EXPECT_EQ(journal[1]["method"], "provideCampaignFor");
  EXPECT_EQ(journal[1]["args"][0], "levelOpened");
  // The journal holds the campaign's name in place of the object that the caller received.
  EXPECT_EQ(journal[1]["answer"], "inter");
  EXPECT_EQ(journal[2]["args"][0], "hint_video");
}

TEST_F(StandInTest, ACampaignOpensOnlyWebMailAndStoreLinks) {
  Log::SetPrinting(false);
  for (const char* url : {"https://example.org", "market://details?id=x", "file:///etc/passwd", "javascript:x"})
    _plugin->Call("openCampaignDestination", {std::string(url)});
  Log::SetPrinting(true);
  const auto links = ReadJournal("links");
  // Only the https and the market link are journalled, in the order of the calls; the file and
  // javascript ones leave no entry.
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[1]["url"], "market://details?id=x");
}

}  // namespace
}  // namespace Kelvane::TovrikPlugin
