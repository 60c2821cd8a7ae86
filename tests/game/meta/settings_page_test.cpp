/*
 * Opens the settings page over the farm and checks what its rows show, what they write to the
 * profile, and which events and links follow from a tap. A test calls OpenFarm and then OpenPage,
 * which loads the page through the page loader and shows it; scripted taps act on it by node path.
 * Saved values, the vibration motor and scripted campaigns are put in place before OpenPage, so
 * that the page finds them when it is made. The same fixture also serves tests of farm popups and
 * popup styles, and a parameterised test checks the layout at several sizes and languages.
 */
#include <cstdlib>

#include "core/panels/panel_bindings.hpp"
#include "core/profile/common_profile.hpp"
#include "core/social/social_config.hpp"
#include "engine/assets/assets.hpp"
#include "engine/host/host.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/inspection.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/events/meta_events_listener.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/main_screen_page_loader.hpp"
#include "game/meta/settings/meta_popup.hpp"
#include "game/meta/settings/popup_styles_setup.hpp"
#include "game/meta/settings/settings_section.hpp"
#include "game/meta/settings/ui_base_settings_page.hpp"
#include "game/offers/system_skins.hpp"
#include "game/ui/widgets/last_clicks_provider.hpp"
#include "game/ui/widgets/switch_toggle.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/scripted_campaigns.hpp"

namespace Kelvane::Zovavod {
namespace {

using Core::AudioState;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A screen with no menu and no other page, which is all that a page asks of it.
class LoneScreen final : public IMainScreen {
 public:
  const ReactiveProperty<bool>& IsAnimating() const override { return _animating; }
  UIMainScreenPage* CurrentPage() const override { return nullptr; }
  float IphoneOffsetY() const override { return 0; }
  Task<> Initialize() override { return {}; }
  Task<> Show() override { return {}; }
  Task<> ShowCurrentPage(bool) override { return {}; }
  Task<> HideCurrentPage(bool) override { return {}; }
  Task<> ReplacePages() override { return {}; }
  UIMainScreenMenuItem* GetMenuItemByType(MainScreenPageType) const override { return nullptr; }
  UIMainScreenPage* GetPage(MainScreenPageType) const override { return nullptr; }
  Task<> NavigateToPage(MainScreenPageType) override { return {}; }
  void SetInteractable(bool) override {}
  void SetMenuDimmed(bool) override {}
  void PlayThemeMusic(std::string) override {}
  Task<> PlayThemeMusicAsync(std::string) override { return {}; }
  Task<> StopThemeMusicAsync(std::string) override { return {}; }

 private:
  // IsAnimating returns a reference, so the property has to live as long as the screen.
  ReactiveProperty<bool> _animating;
};

/// A device without a vibration motor.
class NoMotor final : public IHaptics {
 public:
  bool IsSupported() const override { return false; }
  void SetEnabled(bool) override {}
  float SecondsOf(HapticPreset) const override { return 0; }
  void Play(HapticPreset, float) override {}
};

/// The farm, with the settings page made by the page loader in a row of its own over it.
class SettingsPageTest : public GameTest {
 protected:
  // Done in the constructor, ahead of the restart in OpenFarm, so that the campaigns the page asks
  // for reach _campaigns and show up in its Asked list.
  SettingsPageTest() { Replace<Core::ICampaignRunner>(_campaigns); }

  /// Before the page is made.
  void OpenFarm() { Drive("restart --level 30\nuntil Play"); }

  // Needs the scene that OpenFarm leaves active. With interactable false the page is shown but not
  // yet told to take taps, so a test can choose that moment itself.
  UIBaseSettingsPage& OpenPage(bool interactable = true, std::string address = "templates/meta/pages/settings") {
    Scene& scene = World::Current().ActiveScene();
    Container& container = *scene.GetContainer();
    // Binds the stand-alone screen and the listener only where the scene's container can't resolve
    // one, so whatever the farm has bound stays in use.
    if (!container.TryResolve<IMainScreen>()) container.BindInstance(static_cast<IMainScreen&>(_screen));
    if (!container.TryResolve<MetaEventsListener>()) container.Bind<MetaEventsListener>();
    Node& canvas = *scene.Root().Find("Canvas");
    // Hides what the canvas holds already, so that taps by path and the walk over the widgets meet
    // the new page alone. It has to come before the row is made, as the row becomes a child of the
    // same canvas and would be hidden too.
    for (const auto& child : canvas.Children()) child->SetActive(false);
    Assets::Current().Provide("test/pages.json", R"({"name": "Pages", "anchor": "fill"})");
    Node& row = Instantiate("test/pages", canvas);
    MainScreenPageInfo info;
    info._pageType = MainScreenPageType::Settings;
    info._assetReference = Asset<Template>(address);
    MainScreenPageLoader loader({info}, {}, {}, container);
    const auto loading = loader.LoadPages(&row.RequireComponent<RectTransform>(), MainScreenPageSkinType::Regular, {},
                                          /*reload=*/false);
    // Loading may take several frames, so the session runs until the task is done, for 5 s at
    // most; only then is the result read.
    EXPECT_TRUE(_session.RunUntil([&] { return loading.IsCompleted(); }, 5));
    // Set after loading, so that the nodes of the loaded page get the layer along with the row.
    row.SetLayerOfTree(Layer::UI);
    // Index 0 is the one page described by info. The cast is to a reference, so a template with
    // another kind of page throws instead of giving a null page.
    auto& page = dynamic_cast<UIBaseSettingsPage&>(*loading.Result().at(0));
    page.Show(false);
    if (interactable) page.SetInteractable(true);
    _session.RunSeconds(0.5f);
    return page;
  }

  SwitchToggle& Switch(UIBaseSettingsPage& page, SettingsEntry entry) { return page.GetSection(entry)->Toggle(); }
  bool Visible(UIBaseSettingsPage& page, SettingsEntry entry) {
    return page.GetSection(entry)->GetNode().IsActiveSelf();
  }

  // Reads the whole journal anew on each call. Links opened earlier in a test stay in the list, so
  // the tests look at the last entry, at an index or at the size.
  std::vector<std::string> Links() {
    std::vector<std::string> links;
    const Json journal = Drive("journal links");
    for (const Json& line : journal["lines"]) links.push_back(line["url"]);
    return links;
  }

  Core::ScriptedCampaigns _campaigns;
  LoneScreen _screen;
};

TEST_F(SettingsPageTest, TheRowsShowTheSavedValuesAndASwitchWritesTheProfileAndSaysSo) {
  OpenFarm();
  auto& profile = Resolve<Core::CommonProfile>();
  profile.Music.Set(AudioState::Muted);
  // A temporary mute shows as off, just like a plain one. The value also serves further down,
  // where it must still be there after a tap on the page that takes nothing.
  profile.Sounds.Set(AudioState::TemporaryMuted);
  profile.Vibrations.Set(true);
  UIBaseSettingsPage& page = OpenPage();
  EXPECT_FALSE(Switch(page, SettingsEntry::Music).IsOn());
  EXPECT_FALSE(Switch(page, SettingsEntry::Sound).IsOn());
  EXPECT_TRUE(Switch(page, SettingsEntry::Vibration).IsOn());
  EXPECT_TRUE(Visible(page, SettingsEntry::Vibration));
  EXPECT_TRUE(Visible(page, SettingsEntry::Consent)) << "the desktop stands where the options are required";
  EXPECT_FALSE(page.GetSection(SettingsEntry::Documents)->HasSwitch());
  EXPECT_EQ(page.GetSection(SettingsEntry::Music)->CheckmarkOnText().GetText(), "On");
  EXPECT_THAT(_campaigns.Asked, Contains("settingsTabOpened"));

  // The two taps go in opposite directions, Muted to Enabled and true to false, so both the "on"
  // and the "off" event are covered.
  Drive("tap SettingsPage/Music/Switch\ntap SettingsPage/Vibration/Switch\nwait 0.5");
  EXPECT_EQ(profile.Music.Value(), AudioState::Enabled);
  EXPECT_FALSE(profile.Vibrations.Value());
  EXPECT_THAT(Events("music_changed"), ElementsAre(Json{{"value", "on"}}));
  EXPECT_THAT(Events("vibro_changed"), ElementsAre(Json{{"value", "off"}}));

  // Still, the page takes nothing.
  page.SetInteractable(false);
  // Tries one switch, one link row and one social button. The wait of 1 s is longer than the half
  // second a link row takes, so a link that was merely late would be noticed.
  Drive("tap SettingsPage/Sound/Switch\ntap SettingsPage/Documents\ntap SettingsPage/Facebook\nwait 1");
  EXPECT_EQ(profile.Sounds.Value(), AudioState::TemporaryMuted);
  EXPECT_THAT(Events("sounds_changed"), IsEmpty());
  EXPECT_THAT(Links(), IsEmpty());

  int opened = 0;
  const Disposable watch =
      Resolve<MetaEventsListener>().On(GameEventType::SETTINGS_OPENED).Subscribe([&](const GameEvent&) { ++opened; });
  // Two visits without leaving in between: each counts for the listener and for settings_opened.
  page.OnNavigated();
  page.OnNavigated();
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(Events("settings_opened").size(), 2u);
  // The funnel tells of the first visit alone.
  EXPECT_EQ(Events("ftue_settings_opened").size(), 1u);
}

TEST_F(SettingsPageTest, ALinkRowOpensItsAddressHalfASecondAfterTheClickAndASocialButtonAtOnce) {
  OpenFarm();
  OpenPage();
  const auto& social = Resolve<Core::SocialConfig>();
  Drive("tap SettingsPage/Documents\nwait 0.4");
  EXPECT_THAT(Links(), IsEmpty());
  // 0.4 s is short of the half second, and 0.4 + 0.2 = 0.6 s is past it, so the two checks enclose
  // the delay.
  Drive("wait 0.2");
  EXPECT_THAT(Links(), ElementsAre(social.PrivacyPolicyLinkAndroid));
  EXPECT_THAT(Events("links_tapped"), ElementsAre(Json{{"type", "privacy_policy"}}));

  Drive("tap SettingsPage/ContactUs\nwait 0.6");
  ASSERT_EQ(Links().size(), 2u);
  // The body is percent-encoded, so "Hello! Please" arrives as Hello%21%20Please. Only the start
  // of the address is compared.
  EXPECT_TRUE(Links()[1].starts_with("mailto:" + social.MailAddress + "?subject=Zovavod&body=Hello%21%20Please"))
      << Links()[1];
  EXPECT_THAT(Events("contact_us_tapped"), ElementsAre(Json{{"source", "settings"}}));

  Drive("tap SettingsPage/Instagram\nwait 0.1");
  EXPECT_EQ(Links().back(), "https://www.instagram.com/zovavodgame");
  EXPECT_THAT(Events("socials_tapped"), ElementsAre(Json{{"type", "Instagram"}}));

  Drive("tap SettingsPage/ShareApp\nwait 1\ntap SettingsPage/Rate\nwait 1");
  EXPECT_THAT(Drive("journal share")["lines"], ElementsAre(Json{{"text", social.ShareLinkAndroid}, {"file", ""}}));
  // A first rating asks in the game, through the store's prompt, which is not one of the game's popups.
  EXPECT_TRUE(Drive("visible ReviewPrompt/Submit")["visible"].get<bool>());
  EXPECT_TRUE(Resolve<Core::CommonProfile>().RateUsAccepted.Value());
  EXPECT_EQ(Resolve<LastClicksProvider>().TryGetLastPopupType(), std::nullopt);
}

TEST_F(SettingsPageTest, RatingAgainOpensTheGamesRatePopupAsTheLastClickedOne) {
  OpenFarm();
  // The saved acceptance chooses the way: while it is false a tap on the row brings the store's
  // prompt, as in the test above, and once it is true the game's own popup.
  Resolve<Core::CommonProfile>().RateUsAccepted.Set(true);
  OpenPage();
  Drive("tap SettingsPage/Rate\nwait 1");
  EXPECT_EQ(Resolve<LastClicksProvider>().TryGetLastPopupType(), TypeIdOf<Rate::ZovavodRatePopup>());
}

TEST_F(SettingsPageTest, ASocialButtonWithoutALinkIsLeftOutAndThePageStillOpens) {
  // Provided before OpenFarm, because the farm's own settings page reads it as well. The link is
  // lacking in two ways: Twitter has an entry with an empty link, and TikTok has no entry at all.
  Provide("meta/SettingsPopupSetup.json", R"({"Title": "settings.screen.title.zovavod", "SettintsSections": {
    "Music": {"Title": "settings.screen.music.zovavod", "Type": "Switch"},
    "Sound": {"Title": "settings.screen.sounds.zovavod", "Type": "Switch"},
    "Vibration": {"Title": "settings.screen.vibration.zovavod", "Type": "Switch"},
    "Documents": {"Title": "settings.screen.privacy.zovavod", "Type": "Link"},
    "ContactUs": {"Title": "settings.screen.contact.zovavod", "Type": "Link"},
    "ShareApp": {"Title": "settings.screen.share.zovavod", "Type": "Link"},
    "Consent": {"Title": "settings.screen.consent.zovavod", "Type": "Link"},
    "Rate": {"Title": "settings.screen.rate.zovavod", "Type": "Spot"}},
    "SocialButtons": {"Facebook": {"Link": "https://f"}, "Instagram": {"Link": "https://www.instagram.com/zovavodgame"},
                      "YouTube": {"Link": "https://y"}, "Twitter": {"Link": ""}},
    "SocialButtonsTitle": "settings.screen.socials.zovavod"})");
  OpenFarm();
  OpenPage();
  // The farm's own page and this one each say so.
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_THAT(errors, Contains(testing::HasSubstr("/TikTok: the social button TikTok has no link")));
  EXPECT_THAT(errors, Contains(testing::HasSubstr("/Twitter: the social button Twitter has no link")));
  // Two buttons without a link on two pages make 2 * 2 = 4 errors, and nothing else may be
  // reported.
  EXPECT_EQ(errors.size(), 4u);
  EXPECT_FALSE(Drive("visible SettingsPage/TikTok")["visible"].get<bool>());
  EXPECT_FALSE(Drive("visible SettingsPage/Twitter")["visible"].get<bool>());
  // A button that has its link still works next to the ones left out.
  Drive("tap SettingsPage/Instagram\nwait 0.1");
  EXPECT_EQ(Links().back(), "https://www.instagram.com/zovavodgame");
}

TEST_F(SettingsPageTest, WithoutAVibrationMotorTheVibrationRowIsHidden) {
  OpenFarm();
  // Comes before OpenPage, so that the page meets a device without a motor when it is made. The
  // host takes over the ownership of the object.
  Host::Current().SetHaptics(std::make_unique<NoMotor>());
  UIBaseSettingsPage& page = OpenPage();
  EXPECT_FALSE(Visible(page, SettingsEntry::Vibration));
  EXPECT_TRUE(Visible(page, SettingsEntry::Music));
}

TEST_F(SettingsPageTest, ALinksContactUsWaitsForThePagesCampaignAndOpensOnce) {
  // The script below keeps a copy of this source, while the test completes its own. Copies share
  // one state, so completing either ends the task that the page waits for.
  CompletionSource<Core::CampaignResult> campaign;
  _campaigns.Script("settingsTabOpened", [campaign] { return campaign.GetTask(); });
  OpenFarm();
  UIBaseSettingsPage& page = OpenPage(/*interactable=*/false);
  // Asked for while two things hold it back: the page takes no taps yet, and its campaign has not
  // ended. The test lifts them one after the other and expects the link only after the second.
  page.ShowContactUsOnOpenedOnce();
  Drive("wait 1");
  EXPECT_THAT(Links(), IsEmpty());
  page.SetInteractable(true);
  Drive("wait 1");
  EXPECT_THAT(Links(), IsEmpty()) << "the campaign is still running";
  campaign.TrySetResult(Core::CampaignResult::Showed);
  Drive("wait 0.1");
  ASSERT_EQ(Links().size(), 1u);
  EXPECT_TRUE(Links()[0].starts_with("mailto:"));

  // Taking taps again would open the link a second time if the request were not used up by the
  // first opening.
  page.SetInteractable(false);
  page.SetInteractable(true);
  Drive("wait 1");
  EXPECT_EQ(Links().size(), 1u);
}

/// A farm popup with nothing of its own.
class PlainMetaPopup final : public MetaPopup<Core::PlainPopupResult> {
 public:
  static void Describe(Type<PlainMetaPopup>& type) { type.Bases<MetaPopup<Core::PlainPopupResult>>(); }
};

TEST_F(SettingsPageTest, AFarmPopupsCloseButtonHidesItAndOneWithoutNeedsNone) {
  OpenFarm();
  // The templates below name PlainMetaPopup as a component, so the type has to be in the registry
  // before a panel is loaded from them.
  World::Current().Registry().Add<PlainMetaPopup>();
  Assets::Current().Provide("test/closable.json", R"({"extends": "templates/panels/popup", "name": "Closable",
      "components": {"PlainMetaPopup": {"_closeButton": "#Close"}}})");
  // The null override removes the inherited close button, and the component names no _closeButton,
  // so the popup has to open without one.
  Assets::Current().Provide("test/unclosable.json", R"({"extends": "templates/panels/popup", "name": "Unclosable",
      "overrides": {"Close": null}, "components": {"PlainMetaPopup": {}}})");
  Container& container = Resolve<Container>();
  // Both panels have the same popup type, so the Id is what tells them apart when they are
  // resolved.
  Core::BindPanel<PlainMetaPopup>(container, Utilities::AssetReference("test/closable"), {.Id = "Closable"});
  Core::BindPanel<PlainMetaPopup>(container, Utilities::AssetReference("test/unclosable"), {.Id = "Unclosable"});
  auto& closable = container.Resolve<Core::IPanelOf<PlainMetaPopup>>("Closable");
  const auto closed = closable.LoadPanel().Result()->ShowAndWaitForResult();
  Drive("until Closable/Close\ntap Closable/Close\nwait 1");
  ASSERT_TRUE(closed.IsCompleted());
  EXPECT_EQ(closed.Result(), Core::PlainPopupResult::Close);
  const Ref<PlainMetaPopup> unclosable =
      container.Resolve<Core::IPanelOf<PlainMetaPopup>>("Unclosable").LoadPanel().Result();
  const auto result = unclosable->ShowAndWaitForResult();
  Drive("wait 1");
  // With no button to tap, the popup is closed from code. Ok differs from the Close that the
  // button gives, so the result is known to be the one passed here.
  unclosable->HideWithResult(Core::PlainPopupResult::Ok);
  Drive("wait 1");
  EXPECT_EQ(result.Result(), Core::PlainPopupResult::Ok);
}

TEST_F(SettingsPageTest, PopupStylesAreFoundByKindAndAButtonColourWithoutAnEntryLooksGreen) {
  OpenFarm();
  Assets::Current().Provide("test/styles.json", R"({
      "_buttonStyles": {"Green": "sprites/ui/play", "Yellow": "sprites/ui/home"},
      "_textStyles": {"Green": "title"},
      "_styles": [{"_name": "First", "Style": "BoosterHint", "TitleTerm": "a"},
                  {"_name": "Second", "Style": "BoosterHint", "TitleTerm": "b"},
                  {"_name": "Reward", "Style": "Reward", "HasCloseButton": true,
                   "SettingsItems": [{"Icon": "icons/music", "Title": "settings.screen.music.zovavod"}]}]})");
  const Asset<PopupStylesSetup> styles("test/styles");
  EXPECT_EQ(styles->GetButtonSprite(PopupButton::Yellow), "sprites/ui/home");
  // Blue has no sprite of its own and gets the green one. Yellow, in the next check, has a sprite
  // but no font, so the fallback works for each table separately.
  EXPECT_EQ(styles->GetButtonSprite(PopupButton::Blue), "sprites/ui/play");
  EXPECT_EQ(styles->GetButtonFont(PopupButton::Yellow), "title");
  // Two entries share this kind, and the first in the list wins.
  EXPECT_EQ(styles->GetStyle(PopupStyle::BoosterHint)->_name, "First");
  // A kind without an entry gives null rather than a default style, so a caller has to check the
  // pointer.
  EXPECT_EQ(styles->GetStyle(PopupStyle::BoosterShuffle), nullptr);
  const auto* reward = styles->GetStyle(PopupStyle::Reward);
  // The entry sets neither HasMessage nor DialogHeight, and its item has no Type, so these checks
  // pin the defaults: true, 3 and Switch.
  EXPECT_TRUE(reward->HasMessage);
  EXPECT_EQ(reward->DialogHeight, 3);
  ASSERT_EQ(reward->GetSettingsItems().size(), 1u);
  EXPECT_EQ(reward->GetSettingsItems()[0].Type, SettingsType::Switch);
}

/// The page at each size in each language. With ZOVAVOD_PHOTOS set to a folder, it also photographs it.
class SettingsPageFitTest : public SettingsPageTest,
                            public testing::WithParamInterface<std::tuple<const char*, const char*>> {
 protected:
  // Runs before the test body, so the size and language are in the session's options by the time
  // OpenFarm restarts the game.
  void SetUp() override {
    _session.Options().Size = Screen::ParseSize(std::get<0>(GetParam()));
    _session.Options().Language = std::get<1>(GetParam());
    if (_photos) _session.Photograph();
  }

  // Null when the variable is not set, and then no picture is taken. It is read when the fixture
  // is built, which is before SetUp uses it.
  const char* _photos = std::getenv("ZOVAVOD_PHOTOS");
};

TEST_P(SettingsPageFitTest, NoLabelOverflowsAndTheCardLiesOnTheScreen) {
  OpenFarm();
  // One switch of each look.
  Resolve<Core::CommonProfile>().Music.Set(AudioState::Muted);
  OpenPage();
  _session.RunSeconds(1);
  const Vec2 size = Screen::Size();
  // The checks are EXPECTs, so one run names every label that overflows and every widget that
  // sticks out, not just the first.
  for (const Inspection::Widget& widget : Inspection::Widgets()) {
    EXPECT_FALSE(widget.Overflows) << widget.Path;
    // Touching the edge counts as inside: on a screen 540 wide a right edge at 540 passes and one
    // at 541 does not.
    const bool inside = glm::all(glm::greaterThanEqual(widget.Bounds.Min, Vec2(0))) &&
                        glm::all(glm::lessThanEqual(widget.Bounds.Max, size));
    EXPECT_TRUE(inside) << widget.Path;
  }
  // Size and language are part of the name, as in 540x1170_en_settings.png, so the runs don't
  // overwrite each other's pictures.
  if (_photos)
    Drive(fmt::format("shot {}/{}_{}_settings.png", _photos, std::get<0>(GetParam()), std::get<1>(GetParam())));
}

// Three sizes in two languages make 3 * 2 = 6 runs, each with a fixture and a farm of its own.
INSTANTIATE_TEST_SUITE_P(Everywhere, SettingsPageFitTest,
                         testing::Combine(testing::Values("540x1170", "720x1280", "768x1024"),
                                          testing::Values("en", "de")));

}  // namespace
}  // namespace Kelvane::Zovavod
