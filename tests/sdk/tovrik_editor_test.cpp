/*
 * Drives a TovrikEditor through its public calls, either with no source or with a small scripted
 * one, and checks its answers and the events it raises. The path is the same in the fetch tests:
 * subscribe, call InitializeSdk, then let RunSeconds move the time on to the moment a fetch is
 * due. Subscribing comes first because a null source or a zero delay raises the events inside
 * InitializeSdk, where a later listener would miss them.
 */
#include "sdk/editor/tovrik_editor.hpp"

#include "engine/host/screen.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Tovrik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Holds no state but its delay, so what changes between two calls of the editor comes from the
// editor itself.
class Source final : public TovrikEditorMoq {
 public:
  std::shared_ptr<ICampaign> CampaignFor(const std::string& eventName, const CustomParams& customParams,
                                         bool) override {
    // Any other event name has no campaign, which reaches the caller as null.
    if (eventName != "spot") return nullptr;
    auto campaign = std::make_shared<InterstitialCampaign>();
    // The parameter comes back as the campaign's name, which lets a test see that it arrived. A
    // "mode" that isn't text makes std::get throw.
    if (const auto mode = customParams.find("mode"); mode != customParams.end())
      campaign->Name = std::get<std::string>(mode->second);
    return campaign;
  }
  // Gives both offers on every call; it isn't told of completed ones.
  std::vector<LtoInfo> ActiveLtoOffers() override {
    LtoInfo a, b;
    a.CampaignName = "a";
    b.CampaignName = "b";
    return {a, b};
  }
  // One value each of flag, whole number and text, to cover their writing as JSON.
  AttributeMap GetCurrentFeatures() override { return {{"flag", true}, {"n", int64_t{2}}, {"s", std::string("x")}}; }
  Tovrik::Limits GetLimits() override { return {.InterstitialsPerSession = 4}; }
  double ConfigFetchDelay() const override { return Delays; }
  // Twice the config's delay, so that the two events can be told apart: with 0.5 they are due 0.5
  // and 1.0 seconds after the start.
  double FeatureFetchDelay() const override { return Delays * 2; }

  double Delays = 0.5;
};

class TovrikEditorTest : public HostTest {
 protected:
  /// To be kept no longer than the emulation.
  [[nodiscard]] Disposable Listen(TovrikEditor& editor) {
    // Both subscriptions leave as one handle. The handlers hold this fixture and write to its
    // list, in the order the events come.
    std::vector<Disposable> parts;
    parts.push_back(editor.OnConfigLoaded.Subscribe([this] { _heard.push_back("config"); }));
    parts.push_back(editor.OnFeaturesUpdated.Subscribe([this] { _heard.push_back("features"); }));
    return Combine(std::move(parts));
  }

  std::vector<std::string> _heard;
};

TEST_F(TovrikEditorTest, WithoutASourceItAnswersNothingAndReportsBothFetchesAtOnce) {
  TovrikEditor editor(nullptr);
  int early = 0;
  // Subscribed before the start, since the event is raised before InitializeSdk returns.
  const Disposable before = editor.OnConfigLoaded.Subscribe([&early] { ++early; });
  editor.InitializeSdk("app", "config", "me");
  EXPECT_EQ(early, 1);
  EXPECT_TRUE(editor.IsSdkInitialized());
  EXPECT_EQ(editor.CampaignFor("session_start", {}, false), nullptr);
  // Without a source the features are empty text, not the empty document "{}" that a source's
  // default gives.
  EXPECT_EQ(editor.DefaultFeatures(), "");
  EXPECT_EQ(editor.CurrentFeatures(), "");
  EXPECT_THAT(editor.ActiveLtoOffers(), IsEmpty());
  EXPECT_EQ(editor.Limits().InterstitialsPerSession, 0);
  EXPECT_EQ(editor.SessionNumber(), 0);
  EXPECT_EQ(editor.LastContextSyncTime().RemoteTimeMillis, 0);
  // A client id that isn't empty is kept as given; an empty one is replaced by the host's device
  // id.
  EXPECT_EQ(editor.ClientId(), "me");
}

TEST_F(TovrikEditorTest, TheSourceAnswersAndItsDelaysPaceTheFetches) {
  auto source = std::make_shared<Source>();
  TovrikEditor editor(source);
  // Declared after the editor and so destroyed before it, as Listen asks.
  const Disposable listening = Listen(editor);
  editor.InitializeSdk("app", "config", "");
  EXPECT_EQ(editor.ClientId(), _host.DeviceId());
  EXPECT_THAT(_heard, IsEmpty());

  // The time adds up over the three runs: at 0.45 nothing is due, at 0.55 the config is, and at
  // 1.05 the features are too. Had the second delay begun only after the first fetch, the features
  // would come at 1.5.
  RunSeconds(0.45f);
  EXPECT_THAT(_heard, IsEmpty());
  RunSeconds(0.1f);
  EXPECT_THAT(_heard, ElementsAre("config"));
  RunSeconds(0.5f);
  EXPECT_THAT(_heard, ElementsAre("config", "features"));

  // Compared as parsed documents, so neither spacing nor the order of keys matters.
  EXPECT_EQ(nlohmann::json::parse(editor.CurrentFeatures()), nlohmann::json::parse(R"({"flag":true,"n":2,"s":"x"})"));
  EXPECT_EQ(editor.DefaultFeatures(), "{}");
  EXPECT_EQ(editor.Limits().InterstitialsPerSession, 4);
  const auto campaign = editor.CampaignFor("spot", {{"mode", std::string("zoo")}}, true);
  ASSERT_NE(campaign, nullptr);
  EXPECT_EQ(campaign->Name, "zoo");
}

TEST_F(TovrikEditorTest, NoDelayReportsInsideTheStart) {
  auto source = std::make_shared<Source>();
  // Twice zero is zero as well, so both events come within InitializeSdk and no time has to run.
  source->Delays = 0;
  TovrikEditor editor(source);
  const Disposable listening = Listen(editor);
  editor.InitializeSdk("app", "config", "me");
  EXPECT_THAT(_heard, ElementsAre("config", "features"));
}

TEST_F(TovrikEditorTest, AFetchThatOutlivesTheEmulationRaisesNothing) {
  auto source = std::make_shared<Source>();
  {
    // The editor dies at the end of this block with both fetches still pending.
    TovrikEditor editor(source);
    editor.InitializeSdk("app", "config", "me");
  }
  // Two seconds go past both due times, 0.5 and 1.0, so a fetch that still reached for the
  // destroyed editor would do so here.
  RunSeconds(2);
}

TEST_F(TovrikEditorTest, CompletingAnOfferFinishesItAndAnnouncesTheRest) {
  TovrikEditor editor(std::make_shared<Source>());
  std::vector<std::string> finished, active;
  const Disposable a =
      editor.OnLtoDidFinish.Subscribe([&](const LtoInfo& offer) { finished.push_back(offer.CampaignName); });
  const Disposable b = editor.OnLtoDidUpdate.Subscribe([&](const std::vector<LtoInfo>& offers) {
    // Each update carries the whole list of offers, so the previous one is dropped first.
    active.clear();
    for (const LtoInfo& offer : offers) active.push_back(offer.CampaignName);
  });
  editor.CompleteOffer("a");
  EXPECT_THAT(finished, ElementsAre("a"));
  EXPECT_THAT(active, ElementsAre("b"));

  // Names are compared with their case: "A" matches no offer, so nothing finishes, yet the update
  // is still announced. Its list has "a" again, because the source still gives both and only the
  // offer named in the current call is left out.
  editor.CompleteOffer("A");
  EXPECT_THAT(finished, ElementsAre("a"));
  EXPECT_THAT(active, ElementsAre("a", "b"));
}

TEST_F(TovrikEditorTest, PortraitOnlyWhenNarrowerThanHigh) {
  TovrikEditor editor(nullptr);
  // A square screen counts as landscape.
  Screen::Resize({500, 500});
  EXPECT_FALSE(editor.IsPortrait());
  Screen::Resize({500, 900});
  EXPECT_TRUE(editor.IsPortrait());
  // The screen's size is shared by the whole program, so it is put back for the tests that follow.
  Screen::Resize(Screen::DefaultSize);
}

TEST_F(TovrikEditorTest, ACrossPromotionOpensItsDestinationThroughTheHost) {
  TovrikEditor editor(nullptr);
  PromoCampaign campaign;
  campaign.Destination = {DestinationType::Link, "https://example.org/game"};
  editor.OpenCrossPromoCampaign(campaign);
  // The host's journal shows the opened address, and that it was opened once.
  EXPECT_THAT(ReadJournal("links"), ElementsAre(nlohmann::ordered_json{{"url", "https://example.org/game"}}));
}

}  // namespace
}  // namespace Kelvane::Tovrik
