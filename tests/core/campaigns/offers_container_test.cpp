/*
 * Checks how badges for limited-time offers are made and placed in the groups of a screen. Offers
 * come in from the fake platform, either present before Open or raised later by Announce, and the
 * remote text under "lto_positions" says which group lists which spot. An offer with no place in
 * that text waits, and a change of either input makes the container arrange its badges again. Each
 * test sets the platform's offers, opens the screen and then sends a layout, with frames run in
 * between so that the changes take effect.
 */
#include <fmt/format.h>

#include "core/campaigns/offers/limited_time_offer.hpp"
#include "core/campaigns/offers/limited_time_offers_container.hpp"
#include "engine/async/time.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/node.hpp"
#include "sdk/components.hpp"
#include "tests/sdk/sdk_test.hpp"
#include "tests/support/fake_remote_config.hpp"

namespace Kelvane::Core {

/// A badge that opens nothing.
class PlainBadge final : public LimitedTimeOfferDynamic {
 public:
  static void Describe(Type<PlainBadge>& type) { type.Bases<LimitedTimeOfferDynamic>(); }

  /// Badges made so far, the prototypes among them.
  static inline int Made = 0;

 protected:
  // The override replaces the base's Awake, so it has to pass the call on for the badge to be set
  // up as a real one is.
  void Awake() override {
    ++Made;
    LimitedTimeOfferDynamic::Awake();
  }
  void OnButtonClick() override {}
};

/// A special badge, for offers whose creative asks for "custom".
class SpecialTemplates final : public ILtoTemplateProvider {
 public:
  // A null offer is answered with false, so the check can be made before there is an offer to look
  // at.
  bool IsSupported(const Tovrik::LtoInfo* offer) const override {
    return offer && offer->BadgeCreative.Tag == "custom";
  }
  // The task is already complete when it is returned. Template is read at the time of the call, so
  // it may be filled in after the provider has been bound, as Open does.
  Task<Ref<LimitedTimeOfferDynamic>> GetLtoTemplate() override { return FromResult(Template); }
  Ref<LimitedTimeOfferDynamic> Template;
};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The home screen's two groups of badges under the container, the SDK over a fake platform and a remote layout.
class OffersContainerTest : public Tovrik::SdkTest {
 protected:
  // The screen's JSON refers to components by name, so their types must be registered before
  // Build.
  OffersContainerTest() {
    _world.Registry().Add<PlainBadge, LimitedTimeOffersContainer>();
    Tovrik::RegisterSdkComponents(_world.Registry());
  }

  static Tovrik::LtoInfo Offer(std::string spot, std::string tag = "") {
    Tovrik::LtoInfo offer;
    // The name has to be made before the next line moves the spot's text away.
    offer.CampaignName = "offer_" + spot;
    offer.Spot = std::move(spot);
    // The offer began an hour ago and ends in five, so it is running for the whole of a test.
    offer.StartTime = Time::UtcNow() - std::chrono::hours(1);
    offer.EndTime = Time::UtcNow() + std::chrono::hours(5);
    offer.BadgeCreative.Tag = std::move(tag);
    return offer;
  }

  // The new text is stored before the signal goes out, so whoever reads it on the signal finds the
  // new layout and not the old one.
  void Layout(std::string text) {
    _remote.Values["lto_positions"] = std::move(text);
    _remote.Updated.OnNext();
    RunFrames();
  }

  // The order matters: the remote config and, if asked for, the provider are bound before Build,
  // because Build injects the screen's components from this container.
  LimitedTimeOffersContainer& Open(bool withSpecial = false) {
    Start();
    _di.BindInstance(_remote).As<IRemoteConfig>();
    _di.Start();
    if (withSpecial) _di.BindInstance(_special).As<ILtoTemplateProvider>();
    Node& root = Build(R"({
      "name": "Screen",
      "components": { "LimitedTimeOffersContainer": { "_template": "#Prototype",
        "_groups": [{ "Group": "left", "Content": "#Left" }, { "Group": "right", "Content": "#Right" }] } },
      "children": [
        { "name": "Left", "size": [200, 600] }, { "name": "Right", "size": [200, 600] },
        { "name": "Prototype", "active": false, "components": { "PlainBadge": {} } },
        { "name": "Special", "active": false, "components": { "PlainBadge": {} }, "children": [{ "name": "Ribbon" }] }
      ]
    })",
                       {.InjectFrom = &_di});
    // The special template is a node of the built screen, so it can be set no earlier than here.
    // It is in place before the two frames below run.
    _special.Template = root.Find("Special")->GetComponent<PlainBadge>();
    auto& container = *root.GetComponent<LimitedTimeOffersContainer>();
    RunFrames(2);
    return container;
  }

  /// "group:spot" for every badge, in the container's order.
  static std::vector<std::string> Placed(const LimitedTimeOffersContainer& container) {
    std::vector<std::string> placed;
    for (LimitedTimeOfferDynamic* badge : container.Offers())
      placed.push_back(badge->GetNode().Parent()->Name() + ":" + badge->OfferSpot());
    return placed;
  }

  // Reads the scene's own order, where Placed reads the container's list, so a test can tell that
  // the two agree. Dead children are passed over, and each live one must carry a badge, as its
  // component is used without a check.
  static std::vector<std::string> Children(Node& root, std::string_view group) {
    std::vector<std::string> spots;
    for (const auto& child : root.Find(group)->Children())
      if (child->IsAlive()) spots.push_back(child->GetComponent<LimitedTimeOfferDynamic>()->OfferSpot());
    return spots;
  }

  // The update is raised on another thread, as a real platform may do. The join ends the raise
  // before the frames run, and those frames give the main thread its chance to take the offers up.
  void Announce(std::vector<Tovrik::LtoInfo> offers) {
    std::thread([this, offers] { _platform.OnLtoDidUpdate.Raise(offers); }).join();
    RunFrames(2);
  }

  FakeRemoteConfig _remote;
  Container _di;
  SpecialTemplates _special;
};

TEST_F(OffersContainerTest, OffersWaitForALayoutThenTakeTheFirstGroupThatListsThemInItsOrder) {
  _platform.Offers = {Offer("b"), Offer("a"), Offer("c")};
  LimitedTimeOffersContainer& container = Open();
  EXPECT_THAT(Placed(container), IsEmpty());
  EXPECT_EQ(container.WaitingOffers().size(), 3u);

  // Spot "a" is listed in both groups and goes to the left, the first of them. The offers came as
  // b, a, c, yet the left group shows a before b because the layout says so.
  Layout(R"({"left": ["a", "b"], "right": ["c", "a"]})");
  EXPECT_THAT(Placed(container), ElementsAre("Left:a", "Left:b", "Right:c"));
  EXPECT_THAT(Children(container.GetNode(), "Left"), ElementsAre("a", "b"));
  EXPECT_THAT(container.WaitingOffers(), IsEmpty());
  // The copies are made from the prototype, which stays as it was.
  EXPECT_FALSE(container.GetNode().Find("Prototype")->IsActiveSelf());

  // Both listed badges change places, and "c", now in no group, loses its badge.
  Layout(R"({"left": ["b", "a"], "right": []})");
  EXPECT_THAT(Placed(container), ElementsAre("Left:b", "Left:a"));
  EXPECT_THAT(Children(container.GetNode(), "Left"), ElementsAre("b", "a"));
  RunFrames();
  EXPECT_THAT(Children(container.GetNode(), "Right"), IsEmpty());
}

TEST_F(OffersContainerTest, AnUnreadableLayoutTakesEveryBadgeAwayAndACorrectedOneBringsThemBack) {
  _platform.Offers = {Offer("a"), Offer("c")};
  LimitedTimeOffersContainer& container = Open();
  Layout(R"({"left": ["a"], "right": ["c"]})");
  ASSERT_EQ(Placed(container).size(), 2u);

  Layout("{not a layout");
  EXPECT_THAT(Placed(container), IsEmpty());
  RunFrames();
  EXPECT_THAT(Children(container.GetNode(), "Left"), IsEmpty());

  // No offers are announced again here: the container kept them while the layout was unreadable,
  // so a readable text is enough to place them, now in swapped groups.
  Layout(R"({"left": ["c"], "right": ["a"]})");
  EXPECT_THAT(Placed(container), ElementsAre("Left:c", "Right:a"));
}

TEST_F(OffersContainerTest, ASecondOfferForASpotReplacesItsBadgeAndARemovedOneStopsWaiting) {
  _platform.Offers = {Offer("a"), Offer("x")};
  LimitedTimeOffersContainer& container = Open();
  Layout(R"({"left": ["a"]})");
  LimitedTimeOfferDynamic* first = container.Offers().at(0);
  // The layout lists "a" alone, so "x" is the one left waiting.
  EXPECT_EQ(container.WaitingOffers().size(), 1u);

  Tovrik::LtoInfo again = Offer("a");
  again.CampaignName = "another_a";
  Announce({again});
  ASSERT_EQ(container.Offers().size(), 1u);
  // The old badge's pointer is only compared, not followed, since its badge may be gone by now.
  EXPECT_NE(container.Offers()[0], first);
  // "x" is no longer active, so it no longer waits.
  EXPECT_THAT(container.WaitingOffers(), IsEmpty());
}

TEST_F(OffersContainerTest, OffersThatComeTogetherMakeOneBadgeForEachSpotTheLastOnes) {
  _platform.Offers = {Offer("a")};
  LimitedTimeOffersContainer& container = Open();
  Layout(R"({"left": ["a", "b"], "right": ["c"]})");
  std::vector<Tovrik::LtoInfo> offers;
  // Even numbers go to spot "a" and odd ones to "c", 150 each, so the last offers are number 298
  // for "a" and 299 for "c". Spot "b" is in the layout but gets no offer, and so no badge.
  for (int number = 0; number < 300; ++number) {
    offers.push_back(Offer(number % 2 == 0 ? "a" : "c"));
    offers.back().CampaignName = fmt::format("offer_{}", number);
  }
  // Made is not reset between tests and already includes this screen's prototypes, so the
  // difference is what counts.
  const int before = PlainBadge::Made;
  Announce(offers);
  EXPECT_EQ(PlainBadge::Made - before, 2) << "one badge for each spot that the update brings";
  EXPECT_THAT(Placed(container), ElementsAre("Left:a", "Right:c"));
  EXPECT_THAT(container.WaitingOffers(), IsEmpty());
}

TEST_F(OffersContainerTest, AProviderSuppliesTheBadgeOfTheOffersItSupports) {
  // One offer of each kind shares a group, so the provider's badge and the plain one must come out
  // side by side in the layout's order.
  _platform.Offers = {Offer("a"), Offer("b", "custom")};
  LimitedTimeOffersContainer& container = Open(true);
  Layout(R"({"left": ["a", "b"]})");
  ASSERT_EQ(container.Offers().size(), 2u);
  // Each badge is named by its spot; only the special one has the special template's ribbon.
  EXPECT_EQ(container.Offers()[0]->GetNode().Name(), "a");
  EXPECT_EQ(container.Offers()[1]->GetNode().Name(), "b");
  EXPECT_EQ(container.Offers()[0]->GetNode().Find("Ribbon"), nullptr);
  EXPECT_NE(container.Offers()[1]->GetNode().Find("Ribbon"), nullptr);
}

}  // namespace
}  // namespace Kelvane::Core
