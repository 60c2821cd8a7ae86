/*
 * Runs offer badges against a fake platform and a temporary content folder, from the announcement
 * of an offer to the view that appears in the badge's holder. A test fills the platform's offers,
 * starts the SDK, builds a badge and runs frames, because views load over several frames. Later
 * announcements change or remove the offer, and the checks read the view, the title and the nodes
 * left in the holder. Picture proportions tell the offer's own picture from the shipped default.
 */
#include "engine/async/time.hpp"
#include "engine/host/files.hpp"
#include "engine/host/temporary_folder.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "sdk/bundle/bundled_creative.hpp"
#include "sdk/components.hpp"
#include "sdk/limited_time_offer_base.hpp"
#include "sdk/lto/lto_views.hpp"
#include "tests/sdk/sdk_test.hpp"

namespace Kelvane::Tovrik {

/// A badge whose click is only counted.
class TestBadge final : public LimitedTimeOfferBase {
 public:
  // Names the base so that the type system can treat this component as one, with the fields the
  // scene text sets, such as _offerSpot.
  static void Describe(Type<TestBadge>& type) { type.Bases<LimitedTimeOfferBase>(); }
  std::string Timer() { return GetFormattedTimer(); }
  int Clicks = 0;
  // Holds back the replacement of a default view until a test has put the missing picture in
  // place.
  bool RetryAllowed = false;
  int Added = 0;

 protected:
  void OnButtonClick() override { ++Clicks; }
  bool CanUpdateDefaultView() override { return RetryAllowed; }
  // Counts how often an offer is taken on, so that a test can tell one arrival from repeated ones.
  void OfferAdded(std::shared_ptr<LtoInfo> /*offer*/) override { ++Added; }
};

namespace {

using Lto = TovrikManager::Lto;

/// The SDK over a device that holds an offer picture of 600 by 300 and ships a default badge for the spot "home".
class LtoBadgeTest : public SdkTest {
 protected:
  // The component types must be registered before Badge builds a scene text that names them, and
  // the files must exist before a badge loads them.
  LtoBadgeTest() {
    _world.Registry().Add<TestBadge>();
    RegisterSdkComponents(_world.Registry());
    std::filesystem::create_directories(_content.Path() / "creatives");
    std::filesystem::create_directories(_content.Path() / "streaming" / "Tovrik");
    // Twice as wide as high, while the default below is square: an aspect ratio of 2 means the
    // offer's own picture and 1 the default.
    Bitmap(IVec2{600, 300}, PixelFormat::Rgba, 200).SavePng(_content.Path() / "creatives" / "offer.png");
    Bitmap(IVec2{100, 100}, PixelFormat::Rgba, 90)
        .SavePng(_content.Path() / "streaming" / "Tovrik" / "default_spot_home.png");
    _platform.CurrentText = R"({"on": true})";
  }

  std::string Picture() const { return "file://" + (_content.Path() / "creatives" / "offer.png").string(); }

  // The offer began an hour ago and so is active at once; left sets how long it still runs from
  // now. The label and picture are the same for each spot.
  LtoInfo Offer(std::string spot = "home", TimeSpan left = std::chrono::hours(30)) const {
    LtoInfo offer;
    offer.CampaignName = "spring_" + spot;
    offer.Spot = std::move(spot);
    offer.StartTime = Time::UtcNow() - std::chrono::hours(1);
    offer.EndTime = Time::UtcNow() + left;
    offer.BadgeCreative.LabelText = "Spring sale";
    offer.BadgeCreative.Resource = CreativeResource{.Type = CreativeResource::ArtifactType::Image, .Url = Picture()};
    return offer;
  }

  // Builds the node tree that the badge's fields point to. Braces are doubled because fmt reads a
  // single one as a place for an argument; the only such place is the spot.
  TestBadge& Badge(std::string spot = "home") {
    Node& root = Build(fmt::format(R"({{
      "name": "Badge",
      "components": {{ "TestBadge": {{ "_offerSpot": "{}", "_content": "#Content", "_ltoContainer": "#Content/Holder",
                                       "_title": "#Content/Title" }} }},
      "children": [{{ "name": "Content", "children": [{{ "name": "Holder" }}, {{ "name": "Title", "text": "" }}] }}]
    }})",
                                   spot));
    return *root.GetComponent<TestBadge>();
  }

  void Announce(std::vector<LtoInfo> offers) {
    // Raised on another thread, as a platform may do. The join makes sure that the event has been
    // raised before the frames that let the main thread act on it.
    std::thread([this, offers] { _platform.OnLtoDidUpdate.Raise(offers); }).join();
    RunFrames(2);
  }

  static std::string Title(TestBadge& badge) {
    return badge.GetNode().Find("Content/Title")->GetComponent<Text>()->PlainText();
  }

  // Null when the badge has no view or one of another kind, so it also checks the kind.
  static LtoTextureView* Picture(TestBadge& badge) { return dynamic_cast<LtoTextureView*>(badge.View()); }

  /// Starts with an offer whose badge is this bundle, and gives the badge once it shows.
  TestBadge& ShowBundle(std::string_view name, std::string_view document) {
    const std::filesystem::path file = _content.Path() / "creatives" / name;
    Files::WriteAtomically(file, std::string(document));
    LtoInfo offer = Offer();
    offer.BadgeCreative.Resource =
        CreativeResource{.Type = CreativeResource::ArtifactType::Bundle, .Url = "file://" + file.string()};
    _platform.Offers = {offer};
    Start();
    TestBadge& badge = Badge();
    // Gives the bundle time to load and its view to be placed before the test looks at it.
    RunFrames(3);
    return badge;
  }

  TemporaryFolder _content, _data;
  // Takes the paths of the two folders, so it has to be declared after them.
  Host _device{{.DataFolder = _data.Path(), .AssetFolder = _content.Path()}};
};

TEST_F(LtoBadgeTest, ABadgeMadeBeforeTheSdkShowsItsSpotsOfferOnceReadyAndNoOtherSpotsOne) {
  // The other spot's offer comes first, so a badge that took the first offer in the list would
  // fail.
  _platform.Offers = {Offer("shop"), Offer("home")};
  TestBadge& badge = Badge();
  RunFrames(2);
  // Before the SDK starts there is no offer to show, and the badge hides its own node.
  EXPECT_FALSE(badge.GetNode().IsActiveSelf());

  Start();
  RunFrames(3);
  ASSERT_TRUE(badge.Offer());
  EXPECT_EQ(badge.Offer()->Spot, "home");
  EXPECT_TRUE(badge.GetNode().IsActiveSelf());
  EXPECT_TRUE(badge.GetNode().Find("Content")->IsActiveSelf());
  EXPECT_EQ(badge.Added, 1);
  EXPECT_FALSE(badge.IsDefaultView());
  ASSERT_NE(Picture(badge), nullptr);
  // 600 by 300 gives 2, which shows that this is the offer's picture.
  EXPECT_FLOAT_EQ(Picture(badge)->AspectRatio(), 2);
  EXPECT_EQ(Picture(badge)->GetNode().Parent(), badge.GetNode().Find("Content/Holder"));
  EXPECT_EQ(Title(badge), "Spring sale");

  // The other spot's offer goes; this badge stays.
  Announce({Offer("home")});
  EXPECT_TRUE(badge.GetNode().IsActiveSelf());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(LtoBadgeTest, AnUpdateOfTheEndKeepsTheViewAChangedLabelRebuildsItAndRemovalReleasesThePicture) {
  LtoInfo offer = Offer();
  _platform.Offers = {offer};
  Start();
  TestBadge& badge = Badge();
  RunFrames(3);
  LtoView* first = badge.View();
  ASSERT_NE(first, nullptr);
  // Follows the view's lifetime without keeping it alive, and turns false once the view is
  // destroyed.
  const Ref<LtoView> firstView(*first);

  offer.EndTime += std::chrono::hours(5);
  Announce({offer});
  // A new end time alone must not reload the picture: the same view stays while the offer's data
  // is replaced.
  EXPECT_EQ(badge.View(), first);
  EXPECT_EQ(badge.Offer()->EndTime, offer.EndTime);

  offer.BadgeCreative.LabelText = "<b>Last</b> chance";
  Announce({offer});
  ASSERT_NE(badge.View(), nullptr);
  // A new view may take the old one's memory, so its lifetime tells them apart.
  EXPECT_FALSE(firstView);
  // Shown as written, tags and all.
  EXPECT_EQ(Title(badge), "<b>Last</b> chance");
  // The old view's node has left the holder, so the rebuilt view does not lie on top of it.
  EXPECT_EQ(badge.GetNode().Find("Content/Holder")->Children().size(), 1u);

  Announce({});
  EXPECT_FALSE(badge.GetNode().IsActiveSelf());
  EXPECT_EQ(badge.Offer(), nullptr);
  EXPECT_EQ(Title(badge), "");
  // The nodes of a removed view leave the holder only when the next frame has run.
  RunFrames();
  EXPECT_EQ(badge.GetNode().Find("Content/Holder")->Children().size(), 0u);
  EXPECT_FALSE(Lto::GetActiveLtoOffers().size());
}

TEST_F(LtoBadgeTest, TheLabelGivesWayToTheCountdownInTheLastMinutesAndTheBadgeGoesInTheFrameItEnds) {
  // Three seconds more than the 10 minutes in which the countdown shows, so the badge starts with
  // its label.
  LtoInfo offer = Offer("home", std::chrono::minutes(10) + std::chrono::seconds(3));
  offer.BadgeCreative.LastMinutesTimer = 10;
  _platform.Offers = {offer};
  Start();
  TestBadge& badge = Badge();
  RunFrames(3);
  EXPECT_EQ(Title(badge), "Spring sale");

  RunSeconds(3.5f);
  // Of 10:03, 3.5 seconds have passed. That leaves 9:59.5, shown as whole seconds and without a
  // leading zero on the minutes.
  EXPECT_EQ(Title(badge), "0:9:59");

  // The registry still lists it: the badge hides by its own clock.
  RunSeconds(9 * 60 + 59.3f);
  // 3.5 and 599.3 seconds make 602.8 of the offer's 603, so it is still running. The next 0.2
  // seconds bring it to its end.
  EXPECT_TRUE(badge.GetNode().IsActiveSelf());
  RunSeconds(0.2f);
  EXPECT_FALSE(badge.GetNode().IsActiveSelf());
  EXPECT_EQ(badge.Offer(), nullptr);
}

TEST_F(LtoBadgeTest, TheBaseCountdownCountsWholeHoursUnpaddedAndZeroMinutesNeverShowIt) {
  LtoInfo offer = Offer("home", std::chrono::hours(27) + std::chrono::minutes(5) + std::chrono::seconds(9));
  offer.BadgeCreative.LastMinutesTimer = 0;
  _platform.Offers = {offer};
  Start();
  TestBadge& badge = Badge();
  RunFrames(2);
  EXPECT_EQ(Title(badge), "Spring sale");
  // 27 hours are not split into a day and 3 hours, and the 5 minutes get no zero. The seconds are
  // left out because the clock moves on while frames run.
  EXPECT_THAT(badge.Timer(), testing::StartsWith("27:5:"));
  EXPECT_FALSE(badge.LastMinuteTimerIsActive());
}

TEST_F(LtoBadgeTest, WithoutItsOwnPictureTheSpotsDefaultShowsAndOneRetryReplacesIt) {
  LtoInfo offer = Offer();
  // Names a file that does not exist yet, so the first load fails and the badge turns to the
  // shipped default.
  offer.BadgeCreative.Resource->Url = "file://" + (_content.Path() / "creatives" / "later.png").string();
  _platform.Offers = {offer};
  Start();
  TestBadge& badge = Badge();
  RunFrames(3);
  ASSERT_NE(Picture(badge), nullptr);
  EXPECT_TRUE(badge.IsDefaultView());
  EXPECT_FLOAT_EQ(Picture(badge)->AspectRatio(), 1);

  // The picture arrives, and the badge may retry: once, with the offer's own picture.
  Bitmap(IVec2{600, 300}, PixelFormat::Rgba, 10).SavePng(_content.Path() / "creatives" / "later.png");
  // Set only once the file is there, since the badge has a single retry and would otherwise use it
  // up.
  badge.RetryAllowed = true;
  RunFrames(3);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("later.png")));
  EXPECT_FALSE(badge.IsDefaultView());
  EXPECT_FLOAT_EQ(Picture(badge)->AspectRatio(), 2);
  // The default's node is gone, so the new picture has replaced it and not been added to it.
  EXPECT_EQ(badge.GetNode().Find("Content/Holder")->Children().size(), 1u);
}

TEST_F(LtoBadgeTest, AFailedRetryKeepsTheDefaultAndTriesNoMore) {
  LtoInfo offer = Offer();
  offer.BadgeCreative.Resource->Url = "file://" + (_content.Path() / "creatives" / "never.png").string();
  _platform.Offers = {offer};
  Start();
  TestBadge& badge = Badge();
  RunFrames(3);
  // Kept to show later that the failed retry did not even rebuild the same default.
  LtoView* fallback = badge.View();
  badge.RetryAllowed = true;
  RunFrames(3);
  EXPECT_EQ(badge.View(), fallback);
  EXPECT_TRUE(badge.IsDefaultView());
  // Had it retried again, the picture that arrives now would show.
  Bitmap(IVec2{600, 300}, PixelFormat::Rgba, 10).SavePng(_content.Path() / "creatives" / "never.png");
  RunFrames(3);
  EXPECT_EQ(badge.View(), fallback);
  // The first load and the one retry, and no more.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("never.png"), testing::HasSubstr("never.png")));
}

TEST_F(LtoBadgeTest, ABundledLayoutFillsTheHolderWhateverItsOwnSizeAndGoesWithTheOffer) {
  // The layout brings its own anchor, size and scale, each unlike what the badge needs, so the
  // checks below can tell that all of them were replaced.
  TestBadge& badge = ShowBundle("layout.json", R"({
    "name": "Layout", "anchor": "top-left", "size": [40, 30], "scale": 2,
    "components": { "Zestro.BundledTemplate": {} }, "children": [{ "name": "Back", "size": [10, 10] }]
  })");
  auto* view = dynamic_cast<LtoBundleView*>(badge.View());
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->CurrentView(), nullptr);
  Node* layout = view->Instance();
  ASSERT_NE(layout, nullptr);
  EXPECT_TRUE(layout->IsActiveSelf());
  EXPECT_EQ(layout->Parent(), &view->CurrentView()->GetNode());
  const auto& rect = *layout->GetComponent<RectTransform>();
  EXPECT_EQ(rect.AnchorMin(), Vec2(0, 0));
  // Anchors from 0 to 1 with no size of its own stretch the layout over its parent, so its 40 by
  // 30 no longer counts.
  EXPECT_EQ(rect.AnchorMax(), Vec2(1, 1));
  EXPECT_EQ(rect.SizeDelta(), Vec2(0, 0));
  EXPECT_EQ(layout->LocalScale(), Vec3(1));

  Announce({});
  RunFrames();
  EXPECT_EQ(badge.View(), nullptr);
  EXPECT_EQ(badge.GetNode().Find("Content/Holder")->Children().size(), 0u);
}

TEST_F(LtoBadgeTest, ACreativeThatDrawsItselfShowsItsCamerasPictureOnTheBadgeAwayFromTheScreen) {
  TestBadge& badge = ShowBundle("scene.json", R"({
    "name": "Scene", "components": { "Zestro.BundledCreative": {} },
    "children": [
      { "name": "Eye", "components": { "Camera": { "TargetSize": [120, 60], "Background": "#00000000" } } },
      { "name": "Face", "components": { "Canvas": { "Camera": "#Eye", "ReferenceResolution": [240, 120] } },
        "children": [{ "name": "Ring", "anchor": "fill", "components": { "HitArea": {} } }] }
    ]
  })");
  auto* view = dynamic_cast<LtoBundleView*>(badge.View());
  ASSERT_NE(view, nullptr);
  // The view inside the bundle view is of another kind here: it shows a texture and does not hold
  // the creative's nodes.
  auto* drawn = dynamic_cast<LtoRenderTextureView*>(view->CurrentView());
  ASSERT_NE(drawn, nullptr);
  // A lifetime check for the end of the test: the scene lies outside the badge, so emptying the
  // holder would not remove it.
  const Ref<Node> scene = view->Instance();
  ASSERT_TRUE(scene);
  // Beside the SDK's overlay, not inside its canvas or the badge's.
  ASSERT_NE(TovrikManager::Root(), nullptr);
  EXPECT_EQ(scene->Parent(), TovrikManager::Root());
  const auto& eye = scene->Find("Eye")->RequireComponent<Camera>();
  const Image& picture = drawn->GetNode().RequireComponent<Image>();
  ASSERT_TRUE(eye.TargetTexture());
  // The badge draws the very texture that the creative's camera renders into, with no copy between
  // them.
  EXPECT_EQ(picture.RawTexture, eye.TargetTexture());
  EXPECT_TRUE(picture.IsEnabled());
  // Comes from the camera's target of 120 by 60, not from the canvas.
  EXPECT_FLOAT_EQ(drawn->AspectRatio(), 2);
  // It stands apart, on the creatives' layer, and leaves the screen to the game's camera.
  EXPECT_NE(Camera::Main(), &eye);
  EXPECT_EQ(scene->Find("Face/Ring")->GetLayer(), static_cast<Layer>(Zestro::BundledCreative::BundlesLayer));
  // The canvas keeps its reference size of 240 by 120, although it is drawn into a target half as
  // large.
  EXPECT_EQ(scene->Find("Face")->RequireComponent<RectTransform>().Size(), Vec2(240, 120));
  // The ring's hit area is switched off, so this creative's own nodes do not take the badge's
  // clicks.
  EXPECT_FALSE(scene->Find("Face/Ring")->RequireComponent<HitArea>().IsEnabled());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  Announce({});
  RunFrames();
  EXPECT_EQ(badge.View(), nullptr);
  // Removing the offer also destroys the scene under the SDK's root, not just the image on the
  // badge.
  EXPECT_FALSE(scene);
}

TEST_F(LtoBadgeTest, NoPictureAndNoDefaultLeavesTheBadgeHidden) {
  LtoInfo offer = Offer("shop");
  offer.BadgeCreative.Resource.reset();
  // This default has to go although it belongs to another spot: a name such as
  // default_spot_shop.png, cut at its postfixes, becomes default.png, and default_spot_home.png
  // would match it.
  std::filesystem::remove(_content.Path() / "streaming" / "Tovrik" / "default_spot_home.png");
  _platform.Offers = {offer};
  Start();
  TestBadge& badge = Badge("shop");
  RunFrames(3);
  EXPECT_FALSE(badge.GetNode().IsActiveSelf());
  EXPECT_EQ(badge.Offer(), nullptr);
  // An offer without a picture is an ordinary case: the badge stays hidden and logs no error.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Kelvane::Tovrik
