/*
 * Builds the daily challenge's chest bar and the progress chest as scene nodes and checks what
 * they show and save. The fixture binds processors, profiles and localizer into a container, from
 * which the built components are injected. A view animates from the progress last shown to the
 * progress reached, then writes the new figure to the profile. The claim flows wait for that
 * figure, so a view that goes away mid-fill has to write it too. Tests serve the grades before
 * they build the nodes.
 */
#include <gmock/gmock.h>

#include "core/app/components.hpp"
#include "core/config/common_config.hpp"
#include "core/daily/daily_challenge_event_service.hpp"
#include "core/daily/daily_challenge_processor.hpp"
#include "core/daily/daily_challenge_profile.hpp"
#include "core/daily/daily_challenge_progress.hpp"
#include "core/daily/daily_challenge_service.hpp"
#include "core/daily/progress_chest_controller.hpp"
#include "core/daily/progress_chest_processor.hpp"
#include "core/localization/localizer.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/core/daily/daily_world.hpp"

namespace Kelvane::Core {
namespace {

/// Each key with its figures after it: "days 5".
class Keys final : public ILocalizer {
 public:
  bool HasTranslate(const std::string&) const override { return true; }
  // Only the first argument is shown, so a text built from two would hide the second.
  std::string TranslateWith(const std::string& key, std::span<const FormatArgument> arguments) const override {
    return key + (arguments.empty() ? "" : " " + *TryFormatText("{0}", arguments));
  }
  std::string TranslateTime(TimeSpan, bool) const override { return ""; }
  Observable<> OnLocaleChanged() const override { return {}; }
  std::string LanguageCode() const override { return "en"; }
};

/// The chest bar and the progress chest in a scene, over the daily services.
class DailyViewsTest : public DailyTest {
 protected:
  DailyViewsTest() {
    RegisterCoreComponents(_world.Registry());
    SetToday(2027, 3, 20);
    _profile.LastChestProgress = std::vector<int>{0, 0};
    _app.BindInstance(_processor).WithId("daily_challenge_chest");
    _app.BindInstance(_chestProcessor).WithId("progress_chest");
    _app.BindInstance(_profile);
    _app.BindInstance(_service);
    _app.BindInstance(_common);
    _app.BindInstance(_keys).As<ILocalizer>();
    _app.Start();
  }

  // The # references are looked up from the node that holds them: a bare # is that node itself,
  // and the three children called Days can share a name because each chest finds its own.
  Node& ChestBar() {
    return Build(R"({"name": "Bar", "size": [800, 100],
      "components": {"DailyChallengeProgressController": {"_slider": "#Fill", "Chests": ["#Chest0", "#Chest1", "#Chest2"]}},
      "children": [{"name": "Fill", "anchor": "fill"},
        {"name": "Chest0", "anchor": "left-edge", "components": {"DailyChallengeProgressGiftController": {"LayoutRect": "#", "Text": "#Days"}},
         "children": [{"name": "Days", "text": ""}]},
        {"name": "Chest1", "anchor": "left-edge", "components": {"DailyChallengeProgressGiftController": {"LayoutRect": "#", "Text": "#Days"}},
         "children": [{"name": "Days", "text": ""}]},
        {"name": "Chest2", "anchor": "left-edge", "components": {"DailyChallengeProgressGiftController": {"LayoutRect": "#", "Text": "#Days"}},
         "children": [{"name": "Days", "text": ""}]}]})",
                 {.InjectFrom = &_app});
  }
  // Chests are placed by anchor, so this is a share of the bar's width and does not depend on the
  // 800 in the scene. The named child must exist.
  static float Anchor(Node& bar, const std::string& name) {
    return bar.Find(name)->RequireComponent<RectTransform>().AnchorMin().x;
  }

  Container _app;
  Keys _keys;
  DailyChallengeProfile _profile;
  // The members from here on are given ones declared above, and C++ constructs members in the
  // order of declaration, so a dependency has to stay above its user.
  DailyChallengeEventService _reports{_common, _campaigns, _analytics, _profile, nullptr};
  DailyChallengeService _service{_profile, _reports, _campaigns, _engineEvents};
  CommonConfig _walletConfig;
  Wallet _wallet{_walletConfig, _common, _remote, std::vector<WalletEnumeration*>()};
  DailyChallengeProcessor _processor{_campaigns, _remote, _profile, _service, _reports, _errorPanel, _common, _wallet};
  ProgressChestProcessor _chestProcessor{_analytics, _campaigns, _remote, _common};
};

TEST_F(DailyViewsTest, TheBarPlacesEachChestAtItsCapacityAndFillsFromWhereItStopped) {
  _values.Values[DailyChallengeProcessor::ConfigFeatureId] =
      R"([{"daily_challenge_month": 0, "daily_challenge_capacity": 5}, {"daily_challenge_month": 0, "daily_challenge_capacity": 10},
          {"daily_challenge_month": 0, "daily_challenge_capacity": 20}])";
  // Five days are won and three were shown, so the fill has to run from 3 to 5.
  for (int day = 1; day <= 5; ++day) _profile.CurrentMonthPassedDays.Add(day);
  (*_profile.LastChestProgress)[0] = 3;
  Node& bar = ChestBar();
  auto& view = bar.RequireComponent<DailyChallengeProgressController>();
  view.Initialize();
  // Each place is the capacity divided by the largest one: 5/20, 10/20 and 20/20.
  EXPECT_FLOAT_EQ(Anchor(bar, "Chest0"), 0.25f);
  EXPECT_FLOAT_EQ(Anchor(bar, "Chest1"), 0.5f);
  EXPECT_FLOAT_EQ(Anchor(bar, "Chest2"), 1);
  EXPECT_EQ(bar.Find("Chest1/Days")->RequireComponent<Text>().GetText(),
            "daily.challenge.main.screen.progress.wins 10");
  EXPECT_TRUE(view.IsNeedAnimate());
  // The saved progress stays at 3 while the fill runs and becomes 5 at its end, which falls
  // between 0.5 s and 1.2 s. The fill then stops at 5/20, level with the first chest.
  RunSeconds(0.5f);
  EXPECT_EQ((*_profile.LastChestProgress)[0], 3);
  RunSeconds(0.7f);
  EXPECT_EQ((*_profile.LastChestProgress)[0], 5);
  EXPECT_FLOAT_EQ(bar.Find("Fill")->RequireComponent<RectTransform>().AnchorMax().x, 0.25f);
}

TEST_F(DailyViewsTest, ABarOfFewerGradesHasAChestForEachAndNoneWithoutThem) {
  _values.Values[DailyChallengeProcessor::ConfigFeatureId] =
      R"([{"daily_challenge_month": 0, "daily_challenge_capacity": 4}, {"daily_challenge_month": 0, "daily_challenge_capacity": 8}])";
  Node& bar = ChestBar();
  bar.RequireComponent<DailyChallengeProgressController>().Initialize();
  // With 8 as the largest capacity the places are 4/8 and 8/8. The third node has no grade and is
  // switched off.
  EXPECT_FLOAT_EQ(Anchor(bar, "Chest0"), 0.5f);
  EXPECT_FLOAT_EQ(Anchor(bar, "Chest1"), 1);
  EXPECT_FALSE(bar.Find("Chest2")->IsActiveSelf());
}

TEST_F(DailyViewsTest, ABarWhoseChestsOpenAtNoDayIsHidden) {
  // With 0 as the largest capacity there is nothing to take a share of, so the bar goes as a
  // whole.
  _values.Values[DailyChallengeProcessor::ConfigFeatureId] =
      R"([{"daily_challenge_month": 0, "daily_challenge_capacity": 0}])";
  Node& bar = ChestBar();
  bar.RequireComponent<DailyChallengeProgressController>().Initialize();
  EXPECT_FALSE(bar.IsActiveSelf());
}

TEST_F(DailyViewsTest, AFillCutShortByItsViewsGoingLetsTheChestFlowOn) {
  _values.Values[DailyChallengeProcessor::ConfigFeatureId] =
      R"([{"daily_challenge_month": 0, "daily_challenge_capacity": 2}, {"daily_challenge_month": 0, "daily_challenge_capacity": 4}])";
  _campaigns.Results[DailyChallengeEventService::ChestSpot] = CampaignResult::Declined;
  _profile.CurrentMonthPassedDays.Add(1);
  _profile.CurrentMonthPassedDays.Add(2);
  Node& bar = ChestBar();
  bar.RequireComponent<DailyChallengeProgressController>().Initialize();
  // Two days meet the first capacity of 2, so a chest is due, but its campaign waits for the shown
  // progress to rise from 0 to 2.
  _processor.GetGiftIfAvailable().Forget();
  RunFrames(3);
  // Destroying the bar mid-fill must still store 2, or the waiting claim would not go on.
  bar.Destroy();
  RunFrames(3);
  EXPECT_EQ((*_profile.LastChestProgress)[0], 2);
  EXPECT_THAT(_campaigns.Ran, testing::ElementsAre("daily_challenge_chest"));

  // The progress chest's likewise.
  _values.Values[ProgressChestProcessor::ConfigFeatureId] =
      R"([{"progress_chest_grade": 0, "progress_chest_capacity": 3, "items": []}])";
  // 2 of 3 points leave this chest shut, so only the stored fill is checked: still 0 after 0.3 s
  // of animation, 2 once the node is gone.
  _common.ProgressChestLastPoints.Set(0);
  _common.ProgressChestPoints.Set(2);
  Node& chest = Build(R"({"name": "Chest", "components": {"ProgressChestController": {"_counter": "#Count"}},
                          "children": [{"name": "Count", "text": ""}]})",
                      {.InjectFrom = &_app});
  RunSeconds(0.3f);
  EXPECT_EQ(_common.ProgressChestLastPoints.Value(), 0);
  chest.Destroy();
  RunFrames(2);
  EXPECT_EQ(_common.ProgressChestLastPoints.Value(), 2);
}

}  // namespace
}  // namespace Kelvane::Core
