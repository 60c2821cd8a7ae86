/*
 * Presents campaigns through TovrikManager and checks three views of the outcome: the lines
 * written by the callbacks, the tracking calls that reached the fake platform, and the state of
 * the overlay's slots. The fixture first writes its creatives to a temporary content folder; a
 * test then calls Start(), presents a campaign and runs time so that loading and fading can
 * finish. The campaign's screen decides the slot: popover, full screen or bundle. Callbacks arrive
 * while time runs, so expectations follow a RunSeconds, except for a refusal, which is reported
 * within the call.
 */
#include "sdk/presenter/tovrik_presenter.hpp"

#include "engine/host/files.hpp"
#include "engine/host/screen.hpp"
#include "engine/host/temporary_folder.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "tests/sdk/sdk_test.hpp"

namespace Kelvane::Tovrik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The SDK's overlay over a device whose content holds one picture, with remote features in, so that creatives load.
class TovrikPresenterTest : public SdkTest {
 protected:
  // Runs before a test's Start(), so the creatives and the features are in place when the SDK
  // starts.
  TovrikPresenterTest() {
    std::filesystem::create_directories(_content.Path() / "creatives");
    Bitmap(IVec2{600, 300}, PixelFormat::Rgba, 200).SavePng(_content.Path() / "creatives" / "offer.png");
    // A layout for the overlay, and a creative that draws itself, which only a badge shows.
    Files::WriteAtomically(_content.Path() / "creatives" / "layout.json", R"({
      "name": "Layout", "anchor": "fill",
      "components": { "Zestro.BundledTemplate": {},
                      "Zestro.CreativeControls": { "_closeButton": "#Close", "_itemsButtons": ["#Buy"],
                                                   "_coloredParts": ["#Back"] } },
      "children": [
        { "name": "Back", "anchor": "fill", "components": { "Image": {} } },
        { "name": "Buy", "size": [400, 160], "components": { "Image": {}, "Button": {} } },
        { "name": "Close", "anchor": "top-right", "size": [100, 100], "components": { "Image": {}, "Button": {} } }
      ]
    })");
    // It has a BundledCreative but no BundledTemplate, which is what the overlay needs to present
    // a bundle; the failure cases use it for that.
    Files::WriteAtomically(_content.Path() / "creatives" / "scene.json", R"({
      "components": { "Zestro.BundledCreative": {} },
      "children": [{ "name": "Eye", "components": { "Camera": { "TargetSize": [64, 64] } } }]
    })");
    _platform.CurrentText = R"({"on": true})";
  }

  std::string Picture() const { return Creative("offer.png"); }
  // A file address lets the loader run without a network. The name isn't checked, so a file that
  // doesn't exist can be addressed too.
  std::string Creative(std::string_view name) const {
    return "file://" + (_content.Path() / "creatives" / name).string();
  }

  /// A bonus campaign of two products whose picture is the one on the device.
  static std::shared_ptr<BonusCampaign> Campaign(std::string url, float opacity = 60, float closeAfter = 0) {
    auto campaign = std::make_shared<BonusCampaign>();
    campaign->Type = CampaignType::Bonus;
    campaign->Name = "spring_bonus";
    campaign->Screen.Type = ScreenType::Image;
    // The opacity picks the slot for a picture: the default 60 goes to the popover, 100 to the
    // full screen.
    campaign->Screen.Opacity = opacity;
    campaign->Screen.Color = {0, 0, 0, 1};
    campaign->Screen.ButtonCloseTimeout = closeAfter;
    // Only the portrait address is filled in, so in landscape the same campaign has no creative.
    campaign->Screen.PortraitUrl = std::move(url);
    // The order counts: a click on a picture is reported for index 0, which is "coins_small".
    for (std::string id : {"coins_small", "coins_big"}) {
      auto product = std::make_shared<BonusProduct>();
      product->ProductID = id;
      campaign->Products.push_back(product);
    }
    return campaign;
  }

  /// Presents and records every outcome as a line.
  void Present(std::shared_ptr<const ICampaignWithCreative> campaign, bool closeAfterClick = false,
               std::vector<std::string>* heard = nullptr) {
    // The callbacks outlive this call and write to the list itself, so a list passed in has to
    // live until the presentation is over. Separate lists keep overlapping presentations apart.
    std::vector<std::string>& lines = heard ? *heard : _heard;
    TovrikManager::PresentCampaign(
        std::move(campaign), 5, closeAfterClick, [&lines] { lines.push_back("shown"); },
        [&lines](int index) { lines.push_back("clicked " + std::to_string(index)); },
        [&lines](bool byUser) { lines.push_back(byUser ? "closed by user" : "closed"); },
        [&lines](const std::string& reason) { lines.push_back("failed: " + reason); });
  }

  // Calls the button directly, without a raycast, so it doesn't show that a finger could reach the
  // button. The path starts at the presenter's own node, and a presenter of another type makes the
  // cast throw.
  static void Click(PresenterController& slot, std::string_view path) {
    auto& presenter = dynamic_cast<TexturePresenter&>(slot.Presenter());
    presenter.GetNode().Find(path)->GetComponent<Button>()->OnPointerClick({});
  }

  static bool Active(PresenterController& slot) {
    return dynamic_cast<TexturePresenter&>(slot.Presenter()).GetNode().IsActiveSelf();
  }

  // Keeps the reporting calls in order and leaves out the rest, such as "Setup" or "Sync".
  std::vector<std::string> Tracked() const {
    std::vector<std::string> tracked;
    for (const std::string& call : _platform.Calls)
      if (call.starts_with("Track")) tracked.push_back(call);
    return tracked;
  }

  // The folders stand before the device because its options read their paths, and members are
  // built in the order of declaration. They are also removed after the device is gone.
  TemporaryFolder _content, _data;
  Host _device{{.DataFolder = _data.Path(), .AssetFolder = _content.Path()}};
  std::vector<std::string> _heard;
};

TEST_F(TovrikPresenterTest, StartsWithAnOverlayAboveEverythingThatShowsNothing) {
  Start();
  TovrikPresenter& overlay = TovrikManager::Presenter();
  EXPECT_EQ(overlay.GetNode().Name(), "TovrikPresenter");
  EXPECT_EQ(overlay.GetNode().Parent(), TovrikManager::Root());
  EXPECT_EQ(overlay.Canvas->Order, 32767);
  EXPECT_FALSE(Active(overlay.FullScreenSlot()));
  EXPECT_FALSE(Active(overlay.PopoverSlot()));
  // Each slot needs a presenter of its own; with a shared one, activating the popover would
  // activate the full screen too.
  EXPECT_NE(&overlay.FullScreenSlot().Presenter(), &overlay.PopoverSlot().Presenter());
  EXPECT_EQ(overlay.ShowingPresenter(), nullptr);
  RunFrames(3);
  // A raycast at the middle of the screen finds nothing, so the idle overlay takes no touches from
  // what lies beneath it.
  EXPECT_TRUE(overlay.Canvas->Raycast(Vec2(Screen::Size()) / 2.f).empty());
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(TovrikPresenterTest, ShowsAPopoverPictureReportsAClickOnItsFirstProductAndClosesAfterIt) {
  Start();
  TovrikPresenter& overlay = TovrikManager::Presenter();
  Present(Campaign(Picture()), true);
  // Long enough for the picture to load and the fade to end, after which the slot is in the Shown
  // state.
  RunSeconds(0.4f);
  EXPECT_THAT(_heard, ElementsAre("shown"));
  EXPECT_EQ(overlay.ShowingPresenter(), &overlay.PopoverSlot());
  EXPECT_EQ(overlay.PopoverSlot().State(), PresenterState::Shown);
  EXPECT_TRUE(Active(overlay.PopoverSlot()));
  EXPECT_FALSE(Active(overlay.FullScreenSlot()));
  // The campaign here is a new object with the same address: the answer goes by the address, not
  // by the object that was presented.
  EXPECT_TRUE(TovrikManager::IsRemoteCreativeDownloaded(*Campaign(Picture())));

  // The picture as a whole is the button, so the click can't name a product and counts for the
  // first one.
  Click(overlay.PopoverSlot(), "SafeAreaPopover/Frame/Picture");
  RunSeconds(0.4f);
  // The close follows from closeAfterClick, not from the close button, so it isn't reported as
  // made by the user.
  EXPECT_THAT(_heard, ElementsAre("shown", "clicked 0", "closed"));
  EXPECT_THAT(Tracked(), ElementsAre("TrackImpression Bonus", "TrackProductClickFor Bonus coins_small"));
  EXPECT_EQ(overlay.ShowingPresenter(), nullptr);
  EXPECT_FALSE(Active(overlay.PopoverSlot()));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(TovrikPresenterTest, AFullScreenPictureClosesByItsButtonOrOnRequest) {
  Start();
  TovrikPresenter& overlay = TovrikManager::Presenter();
  // Opacity 100 sends the picture to the full screen slot, whose close button has its own path.
  Present(Campaign(Picture(), 100));
  RunSeconds(0.4f);
  EXPECT_EQ(overlay.ShowingPresenter(), &overlay.FullScreenSlot());
  Click(overlay.FullScreenSlot(), "SafeAreaFullScreen/Close");
  RunSeconds(0.4f);
  EXPECT_THAT(_heard, ElementsAre("shown", "closed by user"));

  _heard.clear();
  // The close button's timeout is 3 here, and the request made after 0.4 seconds still closes the
  // creative. It is reported without "by user", unlike the button's close.
  Present(Campaign(Picture(), 100, 3));
  RunSeconds(0.4f);
  TovrikManager::ClosePresentedCreative();
  RunSeconds(0.4f);
  EXPECT_THAT(_heard, ElementsAre("shown", "closed"));
  // With nothing shown it does nothing.
  TovrikManager::ClosePresentedCreative();
  // A frame passes so that a late callback would have time to show up.
  RunFrames();
  EXPECT_THAT(_heard, ElementsAre("shown", "closed"));
}

TEST_F(TovrikPresenterTest, EveryFailureIsReportedOnceAndShowsNothing) {
  // Each case changes one thing in a campaign that would otherwise show, so the reason belongs to
  // that change alone.
  struct Case {
    std::string Name;
    std::function<void(BonusCampaign&)> Change;
    bool Portrait;
    std::string Reason;
  };
  const std::vector<Case> cases = {
      {"no slot", [](BonusCampaign& c) { c.Screen.Type = ScreenType::NoUI; }, true,
       "Can't find suitable presenter for screen NoUI"},
      {"drawn bundle",
       [this](BonusCampaign& c) {
         // The file exists and loads, but its root lacks the template, so the reason differs from
         // that of a file that isn't there.
         c.Screen.Type = ScreenType::Bundle;
         c.Screen.PortraitUrl = Creative("scene.json");
       },
       true, "Failed to load bundle because don't have BundledTemplate on main game object"},
      {"missing bundle",
       [this](BonusCampaign& c) {
         // No such file was written, so loading itself fails.
         c.Screen.Type = ScreenType::Bundle;
         c.Screen.PortraitUrl = Creative("gone.json");
       },
       true, "Failed to load bundle with reason: NoDefaultAsset"},
      {"no address", [](BonusCampaign& c) { c.Screen.PortraitUrl.clear(); }, true,
       "Creative url for Bonus is empty. isPortrait=True"},
      {"landscape", [](BonusCampaign&) {}, false, "Creative url for Bonus is empty. isPortrait=False"},
      {"missing picture", [](BonusCampaign& c) { c.Screen.PortraitUrl += ".gone"; }, true,
       "Failed to load image with reason: NoDefaultAsset"},
      {"no products", [](BonusCampaign& c) { c.Products.clear(); }, true, "No products in campaign"},
  };
  Start();
  // All cases run over the same overlay, so each one also shows that the failure before it left
  // the overlay ready for another request.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    _heard.clear();
    // Without this the tracked list would still hold the previous case's failure.
    _platform.Calls.clear();
    // The campaign has a portrait picture only, so false is enough to make the landscape case
    // fail.
    _platform.Portrait = each.Portrait;
    auto campaign = Campaign(Picture());
    each.Change(*campaign);
    Present(campaign);
    RunSeconds(0.4f);
    EXPECT_THAT(_heard, ElementsAre("failed: " + each.Reason));
    // An empty product list is the one failure told in two ways: the callback hears "No products
    // in campaign", while the tracking names the campaign, "No products for spring_bonus".
    const std::string tracked = each.Name == "no products" ? "No products for spring_bonus" : each.Reason;
    EXPECT_THAT(Tracked(), ElementsAre("TrackImpressionFailFor Bonus " + tracked));
    EXPECT_EQ(TovrikManager::Presenter().ShowingPresenter(), nullptr);
    EXPECT_FALSE(Active(TovrikManager::Presenter().PopoverSlot()));
    // Empties the error log, so that one case's errors don't pile up on the next.
    TakeErrors();
  }
}

TEST_F(TovrikPresenterTest, ABundleShowsItsLayoutInItsSlotWiresItsButtonsAndGoesWhenItCloses) {
  Start();
  TovrikPresenter& overlay = TovrikManager::Presenter();
  auto campaign = Campaign(Creative("layout.json"));
  campaign->Screen.Type = ScreenType::Bundle;
  // Blue instead of the helper's black, so that the tint found on "Back" can only have come from
  // this campaign.
  campaign->Screen.Color = {0, 0, 1, 1};
  Present(campaign);
  RunSeconds(0.4f);
  EXPECT_THAT(_heard, ElementsAre("shown"));
  ASSERT_EQ(overlay.ShowingPresenter(), &overlay.BundleSlot());
  auto& presenter = dynamic_cast<BundlePresenter&>(overlay.BundleSlot().Presenter());
  // The reference doesn't keep the node alive; it turns false once the node is destroyed, which is
  // checked after the close.
  const Ref<Node> layout = presenter.Instance();
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->Parent()->Name(), "SafeAreaBundle");
  EXPECT_EQ(layout->Find("Back")->RequireComponent<Image>().Tint, (Color{0, 0, 1, 1}));
  EXPECT_TRUE(TovrikManager::IsRemoteCreativeDownloaded(*campaign));

  // "Buy" is the first entry of _itemsButtons and so gives index 0. Present() was called without
  // closeAfterClick, so the layout stays for the next click.
  layout->Find("Buy")->RequireComponent<Button>().OnPointerClick({});
  layout->Find("Close")->RequireComponent<Button>().OnPointerClick({});
  RunSeconds(0.4f);
  EXPECT_THAT(_heard, ElementsAre("shown", "clicked 0", "closed by user"));
  EXPECT_EQ(overlay.ShowingPresenter(), nullptr);
  // The loaded layout is destroyed with the close, while the presenter that held it stays and is
  // only switched off.
  EXPECT_FALSE(layout);
  EXPECT_FALSE(presenter.GetNode().IsActiveSelf());
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(TovrikPresenterTest, ANewerRequestRefusedWhileFadingInAndSupersedingOnceShown) {
  Start();
  TovrikPresenter& overlay = TovrikManager::Presenter();
  std::vector<std::string> first, second, third;
  Present(Campaign(Picture()), false, &first);
  // Two frames start the fade without finishing it; the assertion on the next line guards this, as
  // the refusal depends on it.
  RunFrames(2);
  ASSERT_EQ(overlay.PopoverSlot().State(), PresenterState::Appearing);
  Present(Campaign(Picture(), 100), false, &second);
  // No frame has run since the request: the refusal comes from within the call.
  EXPECT_THAT(second, ElementsAre("failed: Another presenter currently in progress and can't be interrupted"));

  RunSeconds(0.4f);
  Present(Campaign(Picture(), 100), false, &third);
  // Twice the usual time, since the popover has to go and the full screen picture has to appear.
  RunSeconds(0.8f);
  // The superseded campaign never hears "closed". Its close arrives when show 2 is already current
  // and is dropped with the logged error "1 != 2". The refused request took no number, or the
  // third would be show 3.
  EXPECT_THAT(first, ElementsAre("shown"));
  EXPECT_THAT(third, ElementsAre("shown"));
  EXPECT_EQ(overlay.ShowingPresenter(), &overlay.FullScreenSlot());
  EXPECT_FALSE(Active(overlay.PopoverSlot()));
  const std::vector<std::string> errors = TakeErrors();
  // Asserted, not just expected, because the next line reads the first element.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("can't handle onPresenterClosed because showId (1 != 2)"));
}

TEST_F(TovrikPresenterTest, TurningTheScreenClosesTheCreative) {
  Start();
  Present(Campaign(Picture()));
  RunSeconds(0.4f);
  const IVec2 size = Screen::Size();
  // The fake platform's orientation and the screen's size are separate, so both are turned.
  _platform.Portrait = false;
  // Width and height change places; the original size is set again below, as the screen outlives
  // the test.
  Screen::Resize({size.y, size.x});
  RunSeconds(0.4f);
  Screen::Resize(size);
  EXPECT_THAT(_heard, ElementsAre("shown", "closed"));
  EXPECT_EQ(TovrikManager::Presenter().ShowingPresenter(), nullptr);
}

TEST_F(TovrikPresenterTest, TheCreativeQueriesAskTheSlotsAddressInTheStorage) {
  Files::WriteAtomically(_content.Path() / "streaming" / "Tovrik" / "offer.png",
                         *Files::ReadText(_content.Path() / "creatives" / "offer.png"));
  Start();
  EXPECT_TRUE(TovrikManager::HasDefaultCreative(*Campaign("https://cdn.invalid/offer.png")));
  EXPECT_FALSE(TovrikManager::HasDefaultCreative(*Campaign("https://cdn.invalid/else.png")));
  // The file is on the device, but nothing has presented it yet, so it doesn't count as
  // downloaded. The popover test gets true for the same address after showing it.
  EXPECT_FALSE(TovrikManager::IsRemoteCreativeDownloaded(*Campaign(Picture())));
  auto noSlot = Campaign(Picture());
  noSlot->Screen.Type = ScreenType::Custom;
  EXPECT_FALSE(TovrikManager::HasDefaultCreative(*noSlot));
  // For a screen without a slot the queries differ: asking for a default gives false, asking for
  // the cache throws.
  EXPECT_THROW(TovrikManager::IsCreativeCached(*noSlot), NotSupportedError);
  TovrikManager::Shutdown();
  // After the shutdown a request throws instead of calling the failure callback, so the empty
  // callbacks are never needed.
  EXPECT_THROW(TovrikManager::PresentCampaign(Campaign(Picture()), 1, false, {}, {}, {}, {}),
               TovrikNotInitializedException);
}

}  // namespace
}  // namespace Kelvane::Tovrik
