/*
 * Runs the whole app from its start through its modules, with a bare scene for the level and
 * scripted answers for the campaigns. A test finishes the current module's token with a result,
 * lets some seconds pass, and then looks at the active scene, the arguments of the next module,
 * the campaign spots asked, and the events and errors logged. Other tests upset the start itself
 * with failing services, a spoilt save or a full disk, and check that the app recovers or holds.
 * The last ones follow links, first through the app and then through the navigator alone.
 */
#include "core/app/bindings.hpp"
#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/common/ads_mediator.hpp"
#include "core/modules/module_history.hpp"
#include "core/panels/error_panel.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/profile/common_profile.hpp"
#include "core/saves/profile_service.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/base/log.hpp"
#include "engine/host/host.hpp"
#include "game/data/launch/launch_source_helper.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/modules/module_tokens.hpp"
#include "game/data/offers/lto_profile.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "game/navigation/link_navigator_instruction.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/scripted_campaigns.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

/// The app with an empty scene in place of the level, which the test finishes by hand.
class ZovavodAppTest : public GameTest {
 protected:
  // Both replacements are made in the constructor, before a test drives the app, so the first
  // level to open already gets the bare scene and the scripted runner.
  ZovavodAppTest() {
    Provide("scenes/core_game.json", R"({"name": "Level", "components": {"SceneContext": {}}})");
    Replace<Core::ICampaignRunner>(_campaigns);
  }

  static std::string Screen() { return World::Current().ActiveScene().Name(); }
  /// The spots asked, without the modes' prices, which the areas page looks up quietly as it is made.
  std::vector<std::string> Asked() const {
    std::vector<std::string> asked;
    for (const std::string& spot : _campaigns.Asked)
      if (!spot.starts_with("mode_button_")) asked.push_back(spot);
    return asked;
  }
  // The count of passed levels also picks the next level: after Pass(6), tapping Play opens level
  // 6.
  void Pass(int levels) { Resolve<Core::CommonProfile>().LevelsInfo->at("common").PassedLevels.Set(levels); }
  // The result goes to the token of the level that is running, and the four seconds let the next
  // module load and ask its spots before the test looks.
  void Finish(ZovavodResult result) {
    Resolve<ZovavodToken>().Finish(std::move(result));
    Drive("wait 4");
  }

  Core::ScriptedCampaigns _campaigns;
};

TEST_F(ZovavodAppTest, EachResultLeadsToItsModule) {
  Drive(FarmTaught);
  Drive("wait 4");
  EXPECT_EQ(Resolve<TokenArgs>().Source, LevelSource::AutoStart);

  // The spot name travels with the result into the next level's arguments, where the restarted
  // level can read it.
  Finish({ZovavodResultType::RestartLose, "lose_screen_restart"});
  EXPECT_EQ(Resolve<TokenArgs>().Source, LevelSource::RestartLost);
  EXPECT_EQ(Resolve<TokenArgs>().TovrikSpotName, "lose_screen_restart");

  Pass(6);
  Finish({ZovavodResultType::Win, "win_screen_next_level"});
  // The won star flies in and is counted before the farm asks the spot that the level handed over.
  Drive("until-farm");
  EXPECT_EQ(Screen(), "Meta");
  // The order matters here: the session's spot comes first, then the farm's own, and the spot that
  // follows the win comes last.
  EXPECT_THAT(Asked(), ElementsAre("session_start", "mainScreenOpenedTrigger", "victoryMainScreenOpened"));
  EXPECT_EQ(_campaigns.LastParameters["victoryMainScreenOpened"].at("hintAvailable"), Core::SpotValue(false));
  // The e-mail collector is offered until the player has closed it.
  EXPECT_EQ(_campaigns.LastParameters["mainScreenOpenedTrigger"].at("show_email_collector_lto"), Core::SpotValue(true));
  // Closed, it is asked for again at once, so that its offer goes.
  Resolve<LtoProfile>().ShowEmailCollectorLto.Set(false);
  Drive("wait 0.1");
  EXPECT_EQ(_campaigns.LastParameters["mainScreenOpenedTrigger"].at("show_email_collector_lto"),
            Core::SpotValue(false));

  Drive("tap Play\n wait 4");
  // Six levels were passed above, so the level opened from the farm is number 6.
  EXPECT_EQ(Resolve<TokenArgs>().Level, 6);
  EXPECT_EQ(Resolve<TokenArgs>().TovrikSpotName, "levelOpened");
  // A banner is required during a level and no longer once the farm is back, as the check after
  // Home shows.
  EXPECT_TRUE(Resolve<Core::IAdsMediator>().IsBannerRequired().Value());
  Finish({ZovavodResultType::Home});
  EXPECT_FALSE(Resolve<Core::IAdsMediator>().IsBannerRequired().Value());
  // Five modules have opened by now: level, level again, farm, level, farm. Only two scenes
  // remain, so those left behind do not pile up.
  EXPECT_THAT(World::Current().Scenes(), SizeIs(2));
}

TEST_F(ZovavodAppTest, TheCampaignThatALevelHandsOverStopsWaitingWhenTheFarmGoes) {
  Drive(FarmTaught);
  Drive("wait 4");
  Pass(6);
  // A campaign that shows until it is told to stop.
  CompletionSource<Core::CampaignResult> shown;
  // Held in the test's own scope, because the registration made inside the script has to last
  // beyond the script's return, until the farm goes.
  Disposable stop;
  // The script looks its own token up with at(), which throws if there is none, so the runner has
  // to store the token before it calls the script.
  _campaigns.Script("handed_over", [this, shown, &stop] {
    stop = _campaigns.Tokens.at("handed_over").Register([shown] { shown.TrySetResult(Core::CampaignResult::Aborted); });
    return shown.GetTask();
  });
  Finish({ZovavodResultType::Home, "handed_over"});
  // Without this the test could pass for nothing: the campaign must have been asked, and must
  // still be running, before the farm is finished.
  ASSERT_THAT(Asked(), Contains("handed_over"));
  EXPECT_FALSE(shown.GetTask().IsCompleted());

  // Finishing the farm cancels the token, the callback completes the campaign as Aborted, and
  // whatever awaited it can end.
  Resolve<MetaModuleToken>().Finish(MetaResult{.Source = LevelSource::MainScreen});
  Drive("wait 4");
  EXPECT_EQ(Screen(), "Level");
  EXPECT_TRUE(shown.GetTask().IsCompleted()) << "the farm's show went on waiting for the campaign";
}

TEST_F(ZovavodAppTest, AModuleThatFailsIsReportedAndRetried) {
  // The lambda has no co_await or co_return and so is no coroutine: it throws as it is called,
  // before there is a task to hold the error.
  _campaigns.Script("session_start", []() -> Task<Core::CampaignResult> { throw Error("no luck"); });
  Drive("until ErrorPanel/Retry");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no luck")));
  // The failed module has not taken over the screen. Retry runs it again from here, and this time
  // it gets through to the level.
  EXPECT_EQ(Screen(), "Boot");
  Drive("tap ErrorPanel/Retry\n wait 4");
  EXPECT_EQ(Screen(), "Level");
}

TEST_F(ZovavodAppTest, AFailedServiceIsAStartupErrorAndTheGameStartsAnyway) {
  class Broken final : public Core::Service {
    Task<> InitializeAsync() override { throw Error("broken"); }
  };
  // Added before the first Drive, so that the service is bound by the time the app initializes its
  // services.
  _installers.push_back(Core::BindService<Broken>);
  Drive("wait 4");
  EXPECT_EQ(Screen(), "Level");
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  ASSERT_THAT(Events("startup_error"), SizeIs(1));
  EXPECT_EQ(Events("startup_error")[0]["message"], "broken");
  // The stack that threw is gone by the time the exception is logged.
  EXPECT_EQ(Events("startup_error")[0]["stack_trace"], "");
}

TEST_F(ZovavodAppTest, AStartupErrorNamesTheFunctionThatLoggedIt) {
  class Complaining final : public Core::Service {
    // noinline keeps this function as a frame of its own. Were it inlined into its caller, its
    // name could be missing from the stack trace that is checked below.
    [[gnu::noinline]] Task<> InitializeAsync() override {
      Kelvane::Log::Error("no network");
      return {};
    }
  };
  _installers.push_back(Core::BindService<Complaining>);
  Drive("wait 4");
  EXPECT_THAT(TakeErrors(), ElementsAre("no network"));
  ASSERT_THAT(Events("startup_error"), SizeIs(1));
  EXPECT_EQ(Events("startup_error")[0]["message"], "no network");
  // Its first frame alone.
  EXPECT_THAT(Events("startup_error")[0]["stack_trace"].get<std::string>(),
              AllOf(HasSubstr("Complaining::InitializeAsync()"), Not(HasSubstr("\n"))));
}

TEST_F(ZovavodAppTest, AGarbageSaveIsSetAsideAndTheGameStarts) {
  // The garbage is written before any time passes, so the first load of the profile already meets
  // it.
  Drive("write profiles/Common.json garbage\n wait 4");
  EXPECT_EQ(Screen(), "Level");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Failed to load Common")));
  // The unreadable file is kept under another name rather than lost, and the game goes on to its
  // first level.
  EXPECT_EQ(Drive("file profiles/Common.json.unreadable")["exists"], true);
}

TEST_F(ZovavodAppTest, TooLittleDiskSpaceHoldsTheStartEvenOffline) {
  // An installer is used as a hook into the start, so the override is in force before the disk is
  // checked. With 1 megabyte free, the message below asks for 4.
  _installers.push_back([](Container&) { Host::Current().OverrideFreeDiskMegabytes(1); });
  // The first Retry is tapped while the disk is still full, so the panel has to come back. Being
  // offline must not let the start slip past the check.
  Drive("offline on\n until ErrorPanel/Retry\n tap ErrorPanel/Retry\n wait 2\n until ErrorPanel/Retry");
  EXPECT_EQ(Screen(), "Boot");
  Drive(R"(ui
           expect nodes has {"text": "The game needs room to save.\nPlease free up 4 MB."})");

  Host::Current().OverrideFreeDiskMegabytes(std::nullopt);
  Drive("tap ErrorPanel/Retry\n wait 4");
  EXPECT_EQ(Screen(), "Level");
  // The panel was up twice, but the alert is reported once.
  EXPECT_THAT(Events("memory_alert_shown"), SizeIs(1));
  // Offline, the campaigns' remote values are not waited for and the ad platform's consent cannot be updated, each
  // of which is said as an error.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Won't wait for config fetch"),
                                        HasSubstr("Consent Information Updated with error: No network connection.")));
}

TEST_F(ZovavodAppTest, ProfilesThatCannotBeWrittenAreToldOfOnce) {
  Drive("wait 4");
  // A directory that bears the name of the temporary file makes the write fail, as a file cannot
  // be opened for writing where a directory stands.
  std::filesystem::create_directories(Core::ProfileService::ProfilesDirectory() / "temp_Common.json");
  auto& errors = Resolve<Core::IPanelOf<Core::ErrorPanel>>();
  // Losing the focus makes the app save, and the wait gives the error panel time to show.
  Drive("focus off\n focus on\n wait 2");
  ASSERT_TRUE(errors.IsShowing());
  EXPECT_EQ(errors.GetPanel()->Model.TitleKey, "popup.saves.failed.title");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("temp_Common.json")));

  errors.GetPanel()->HideAsync().Forget();
  Drive("wait 1\n focus off\n focus on\n wait 2");
  // The second save fails as well, and is logged as the first was, but the player is not told
  // again.
  EXPECT_FALSE(errors.IsShowing());
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Failed to save section Common")));
  // filesystem::remove deletes an empty directory as it does a file, so profiles can be written
  // again from here on.
  std::filesystem::remove(Core::ProfileService::ProfilesDirectory() / "temp_Common.json");
}

TEST_F(ZovavodAppTest, ALoadingTimeLeavesOutAPauseThatBeganBeforeIt) {
  Drive("wait 4");
  Pass(1);
  // The pause starts a full second before the load does. Were all of it taken off the load's time,
  // a short load would come out negative, which the lower bound of 0 below catches.
  Drive("focus off\n wait 1");
  Resolve<ZovavodToken>().Finish({ZovavodResultType::Home});
  // Stops at the very frame in which the farm becomes active, where Finish would let four seconds
  // pass, so that the focus returns close to the load.
  ASSERT_TRUE(_session.RunUntil([] { return Screen() == "Meta"; }, 10));
  Drive("wait 0.02\n focus on\n wait 4");
  const auto times = Resolve<Core::ModuleHistory>().GetAverageLoadingTime();
  ASSERT_THAT(times, SizeIs(2));
  for (const auto& [scene, seconds] : times)
    EXPECT_THAT(seconds, testing::AllOf(testing::Ge(0), testing::Lt(1))) << scene;
}

TEST_F(ZovavodAppTest, ALinkOfAnySchemeIsFollowedByWhatStandsAfterItsSeparator) {
  Drive("wait 4");
  Pass(1);
  Finish({ZovavodResultType::Home});
  // The first link has no separator and is dropped. In the second, the scheme before the first
  // separator does not matter and the text from the next one on is cut off, so
  // "open_spot_stranger" asks the spot "stranger".
  Drive(
      "link no-separator\n link partner://open_spot_stranger://more\n wait 0.1\n link zovavod://open_spot_cards\n "
      "wait 0.1");
  EXPECT_THAT(Asked(), ElementsAre("session_start", "mainScreenOpenedTrigger", "stranger", "cards"));
  // Three links were opened but only two are reported, as the one without a separator does not
  // count.
  EXPECT_THAT(Events("deeplink_open"), SizeIs(2));
}

TEST_F(ZovavodAppTest, AnInternalLinkThatNamesNoPageShowsTheHomePageAndIsLeftForItsCampaign) {
  Drive("wait 4");
  Pass(1);
  Finish({ZovavodResultType::Home});
  // "promo123" matches no page, so the home page is shown and the whole link, scheme included,
  // waits in the parameters of that page's spot.
  Resolve<LinkNavigatorInstruction>().NavigateTo("zovavod://promo123", /*isInternal=*/true);
  Drive("wait 1");
  const Core::SpotParameters params = Resolve<Core::TovrikCampaigns>().CombineParams("mainScreenOpened", {});
  ASSERT_TRUE(params.contains("newsFeed"));
  EXPECT_EQ(std::get<std::string>(params.at("newsFeed")), "zovavod://promo123");
}

TEST_F(ZovavodAppTest, TheLinkLeftForTheHomePagesCampaignGoesOnceThatCampaignHasBeenAsked) {
  Drive("wait 4");
  Pass(1);
  Finish({ZovavodResultType::Home});
  Resolve<LinkNavigatorInstruction>().NavigateTo("zovavod://promo123", /*isInternal=*/true);
  Drive("wait 1");
  // The home page is come back to, as from another page.
  UIMainScreenPage* home = Resolve<IMainScreen>().CurrentPage();
  ASSERT_TRUE(home);
  // Called directly in place of going to another page and back. It makes the page ask its spot,
  // and that uses up the link.
  home->OnNavigated();
  Drive("wait 1");
  EXPECT_THAT(Asked(), testing::Contains("mainScreenOpened"));
  // The parameters are combined once more after the asking: the link must be gone, or the next
  // visit to the page would hand it over again.
  EXPECT_FALSE(Resolve<Core::TovrikCampaigns>().CombineParams("mainScreenOpened", {}).contains("newsFeed"));
}

TEST(LinkNavigatorInstruction, TheFirstCommandWordDecides) {
  using enum NavigationRequest::Target;
  LaunchSourceHelper launchSource;
  LinkNavigatorInstruction router(launchSource);
  std::optional<NavigationRequest::Target> target;
  // The callback writes to target by reference. As target is declared before the subscription, it
  // is destroyed after it.
  const Disposable watch =
      router.Requests().Subscribe([&](const NavigationRequest& request) { target = request.Where; });

  // The flag matters for "promo123" alone: as an internal link it falls back to the main screen,
  // from outside it asks for nothing. "levelprogress?x" makes no request even as an internal link.
  const std::tuple<std::string, bool, std::optional<NavigationRequest::Target>> cases[] = {
      {"open_spot_cards", false, Spot},        {"areas/MODES", false, EventsPage},
      {"settings_email", false, EmailClient},  {"open_christmas_demo", false, EventLocation},
      {"promo123", true, MainScreen},          {"promo123", false, std::nullopt},
      {"levelprogress?x", true, std::nullopt},
  };
  for (const auto& [link, isInternal, expected] : cases) {
    // Cleared for each link, since a link that makes no request leaves target as it was. Otherwise
    // the MainScreen of one "promo123" would still stand when the next expects nothing.
    target.reset();
    router.NavigateTo(link, isInternal);
    EXPECT_EQ(target, expected) << link;
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
