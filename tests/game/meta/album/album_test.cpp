/*
 * Plays the game through script commands to check the album of card collections: the arithmetic of
 * its badge and tooltip, the popup of one set with its preview and card exchange, the claim of a
 * finished set, and the list of tiles with its buttons and picture cache. The fixture starts on a
 * level 30 farm, gives cards through the wallet and opens the album or a popup from there. The
 * waits in the commands place a check during or after a motion, so their lengths are part of the
 * tests. Pointers to cards and tiles hold only while their popup or page exists.
 */
#include <filesystem>
#include <optional>

#include "core/panels/panel_helper.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/host/screen.hpp"
#include "engine/input/event_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/recycling_list.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/inspection.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/data/tutorials/meta_tutorial_progress.hpp"
#include "game/meta/album/card_view.hpp"
#include "game/meta/album/collection_popup.hpp"
#include "game/meta/album/collections_content_controller.hpp"
#include "game/meta/album/text_tooltip.hpp"
#include "game/meta/album/ui_collection_item.hpp"
#include "game/meta/album/ui_collections_page.hpp"
#include "game/meta/assets/assets_provider.hpp"
#include "game/meta/collections/collection_notifications_controller.hpp"
#include "game/meta/collections/collections_manager.hpp"
#include "game/meta/collections/content_provider/collections_content_cache.hpp"
#include "game/meta/collections/content_provider/collections_content_provider.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/ui_main_screen_menu.hpp"
#include "game/popups/chest_tooltip/chest_rewards_tooltip.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

TEST(AlbumBadge, ReadsTheCountUpToAHundredAndCutsShortPastIt) {
  // The cut comes after 100, not after 99: 100 still reads in full, and 101 is the first count to
  // read 99+.
  const struct {
    int Count;
    const char* Text;
  } cases[] = {{1, "1"}, {99, "99"}, {100, "100"}, {101, "99+"}, {5000, "99+"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(CollectionItemNotification::CounterText(count), text) << count;
}

TEST(AlbumTooltip, KeepsItsBoxInsideTheAreaOnTheSideOfThePin) {
  // An area from 0 to 100, a box 40 wide.
  const struct {
    // Half the box is 20, so its centre can go from 20 to 80. Pins at 30, 50 and 70 keep their own
    // place, the pin at 10 is moved in to 20 and the one at 95 back to 80.
    float Pin, Center;
  } cases[] = {{10, 20}, {30, 30}, {50, 50}, {70, 70}, {95, 80}};
  for (const auto& [pin, center] : cases) {
    // The side found here is passed on to BoxCenterX, so both calls must be given the same edges
    // and the same pin.
    const RelativePosition side = TextTooltip::GetPositionRelativeToCenter(0, 100, pin);
    EXPECT_FLOAT_EQ(TextTooltip::BoxCenterX(side, 0, 100, 40, pin), center) << pin;
  }
  EXPECT_EQ(TextTooltip::GetPositionRelativeToCenter(0, 100, 50), RelativePosition::Center);
}

/// On the farm of a player for whom collections are open.
class AlbumTest : public GameTest {
 protected:
  // The tutorial is marked after the restart, once the farm is up. A test that restarts the game
  // again and needs a tutorial out of the way marks it anew.
  void SetUp() override {
    Drive("restart --level 30\nuntil-farm 60");
    // The pointer of the first visit to a set is another test's.
    Resolve<MetaTutorialProgress>().SetCompleted(TutorName::TUTOR_COLLECTIONS_CARD);
  }

  PopupsController& Popups() { return Resolve<PopupsController>(); }
  Core::Wallet& Wallet() { return Resolve<Core::Wallet>(); }
  // The names are taken by value so that they can be moved into the items, and all cards reach the
  // wallet in a single SetItems call.
  void Give(const std::string& set, std::vector<std::string> cards) {
    std::vector<Core::Wallet::CollectionItem> items;
    for (std::string& card : cards) items.push_back({set, std::move(card), true});
    Wallet().SetItems(items, "test");
  }
  // An unknown set fails the test here but does not stop it: the caller goes on with default data.
  CollectionItemUIData DataOf(const std::string& set) {
    CollectionItemUIData data;
    EXPECT_TRUE(Resolve<CollectionsManager>().TryGetCollectionUIData(set, data));
    return data;
  }
  // The popup's task is kept in the caller's optional, where the test can later ask whether the
  // popup has closed and with what choice. A second call replaces the task of the first. The
  // returned reference is empty if no popup came up, so tests that rely on it assert it first.
  Ref<CollectionPopup> Open(const std::string& set, std::optional<Task<PopupResult<ExchangeCardResult>>>& result) {
    result.emplace(Popups().ShowCollectionPopup(DataOf(set)));
    Drive("until CollectionPopup/Body/Close 10\nwait 1");
    return Shown();
  }
  /// The album of a player who has been taught it.
  UIBaseCollectionsPage* OpenAlbum() {
    // Without this mark the first visit would bring up the info popup over the list. The result is
    // null when the current page is not the album's, which the callers assert against.
    Resolve<MetaTutorialProgress>().SetCompleted(TutorName::TUTOR_COLLECTIONS_INFO);
    Drive("tap CollectionsItem\nwait 1.5");
    return dynamic_cast<UIBaseCollectionsPage*>(Resolve<IMainScreen>().CurrentPage());
  }
  /// The set's popup on the screen.
  Ref<CollectionPopup> Shown() {
    // The first match wins, so this suits tests that have one such popup open at a time.
    for (const Ref<Core::Panel>& panel : Resolve<Core::PanelHelper>().Panels())
      if (auto* found = dynamic_cast<CollectionPopup*>(panel.Get())) return Ref<CollectionPopup>(*found);
    return {};
  }
  // Gives null for an id the popup does not show. The pointer belongs to the popup and must not
  // outlive it.
  static CardView* CardOf(CollectionPopup& popup, const std::string& id) {
    for (CardView* card : popup.Cards()->Cards())
      if (card->Data().Info.Id == id) return card;
    return nullptr;
  }
};

TEST_F(AlbumTest, ASetShowsItsOwnedCardsAndMarksTheNewOnesOnlyOnce) {
  Give("garden", {"card_2", "card_5"});
  // This has to be read before the popup opens, since opening it is what brings the count to 0.
  EXPECT_GT(Resolve<CollectionNotificationsController>().CollectionNotifications().at("garden")->Value(), 0);
  std::optional<Task<PopupResult<ExchangeCardResult>>> result;
  Ref<CollectionPopup> popup = Open("garden", result);
  ASSERT_TRUE(popup);
  // The popup shows the whole set of nine, the two owned cards and the seven missing ones.
  ASSERT_EQ(popup->Cards()->Cards().size(), 9u);
  EXPECT_EQ(Resolve<CollectionNotificationsController>().CollectionNotifications().at("garden")->Value(), 0);
  // The key is the card's number, so card_2 is found at 2. The map belongs to this popup, which is
  // why the second opening below asks its own popup for it.
  const std::map<int, CardView*>& opened = popup->Cards()->OpenedCards();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_TRUE(opened.contains(2) && opened.contains(5));
  EXPECT_TRUE(opened.at(2)->IsNewLabelShown());
  EXPECT_FALSE(CardOf(*popup, "card_1")->IsNewLabelShown());
  EXPECT_FALSE(CardOf(*popup, "card_1")->Data().Info.IsOpened);
  Drive("key escape\nwait 1");
  // Escape completes the task too, with a result in which no card is chosen.
  ASSERT_TRUE(result->IsCompleted());
  EXPECT_FALSE(result->Result().Result.IsChosen());

  Drive("wait 1");
  // The same two cards are shown a second time, and the first showing has already used up their
  // new label.
  popup = Open("garden", result);
  EXPECT_FALSE(popup->Cards()->OpenedCards().at(2)->IsNewLabelShown());
  Drive("key escape\nwait 1");
}

TEST_F(AlbumTest, CardsThatLandOnTheAlbumsMenuItemShowWhatWaitsInTheAlbum) {
  Node* node = Inspection::FindVisible("CollectionsItem");
  ASSERT_TRUE(node);
  auto& item = node->RequireComponent<UIMainScreenCollectionMenuItem>();
  Give("garden", {"card_2", "card_5"});
  const int waiting = Resolve<CollectionNotificationsController>().TotalNotifications().Value();
  // The total must be above 0, or the counter set to 0 below could not be told from a refreshed
  // one.
  ASSERT_GT(waiting, 0);
  // As it reads while a card exchange holds the album's count back.
  item.SetCounter(0);

  // Runs the landing action directly, without any card in flight. It has to bring the counter back
  // from 0 to the total and make it visible.
  Resolve<UiPointerTargets>().GetTargetCustomAction(UiPointerTargetType::Collections)();
  EXPECT_EQ(Drive("visible CollectionsItem/Count")["visible"], true);
  EXPECT_EQ(node->Find("Count/Count")->RequireComponent<Text>().GetText(), std::to_string(waiting));
}

TEST_F(AlbumTest, WhatLandsOnTheFarmsControlsAfterTheFarmHasGoneDoesNothing) {
  // The actions are fetched while the farm still stands and are kept beyond its end, as a flight
  // that outlasts its screen would keep them.
  std::vector<UiPointerTargets::CustomAction> landings;
  for (const UiPointerTargetType type : {UiPointerTargetType::HintButton, UiPointerTargetType::TimeLimitedEvent,
                                         UiPointerTargetType::Collections, UiPointerTargetType::HomeLevelButton}) {
    landings.push_back(Resolve<UiPointerTargets>().GetTargetCustomAction(type));
    ASSERT_TRUE(landings.back()) << static_cast<int>(type);
  }
  // Starting a level takes the farm away. The calls that follow have no expectation after them:
  // getting through them is the check.
  Drive("tap Play\nuntil-level 30");
  for (const UiPointerTargets::CustomAction& landing : landings) landing();
}

TEST_F(AlbumTest, AClaimThatCannotBeSavedPaysNothingLogsNothingAndSaysSo) {
  Resolve<MetaTutorialProgress>().SetCompleted(TutorName::TUTOR_COLLECTIONS_INFO);
  Drive("collections complete farmland\ntap CollectionsItem\nwait 2");
  // The balance before the claim, against which both the failed and the later successful claim are
  // measured.
  const int hints = Wallet().Currencies.Get("hint").Value();
  // As on a full disk: the collections' draft cannot be written.
  const std::filesystem::path draft = _session.DataFolder() / "profiles" / "temp_CollectionsProgress.json";
  // The file has to go first, because a directory cannot be created where a file of that name
  // stands.
  std::filesystem::remove(draft);
  // A directory under the draft's name makes opening it for writing fail. It is empty, so a plain
  // remove is enough to take it away later.
  std::filesystem::create_directory(draft);
  // The game says that it cannot save, and the set's claim that it has not been paid.
  Drive("tap CollectionsPage/Album/List/Content/TilesRow/farmland\nuntil ErrorPanel/Body/Close 10");
  // The two messages come one after the other: the alert about the claim is awaited only once the
  // error panel has been closed.
  Drive("tap ErrorPanel/Body/Close\nuntil AlertPopup/Body/Ok 10");
  EXPECT_EQ(Drive("visible ClaimCollectionRewardsPopup")["visible"], false);
  // Both events are checked, as a claim that failed must not count as the first finished set
  // either. The same two are expected exactly once after the retry.
  EXPECT_TRUE(Events("first_set_completed").empty());
  EXPECT_TRUE(Events("set_completed").empty());
  EXPECT_EQ(Wallet().Currencies.Get("hint").Value(), hints);
  EXPECT_FALSE(Resolve<CollectionsProgress>().IsCollectionFinished("farmland"));

  // Once it can be saved, the set is claimed from its tile as ever, and reported once.
  std::filesystem::remove(draft);
  Drive("tap AlertPopup/Body/Ok\nwait 1");
  // The same tile is tapped again without a restart, so the failed claim must have left the set
  // claimable in the running game.
  Drive("tap CollectionsPage/Album/List/Content/TilesRow/farmland\nuntil ContinueButtonPopup/Claim 10");
  EXPECT_GT(Wallet().Currencies.Get("hint").Value(), hints);
  EXPECT_EQ(Events("first_set_completed").size(), 1U);
  EXPECT_EQ(Events("set_completed").size(), 1U);
  Drive("tap ContinueButtonPopup/Claim\nuntil CollectionPopup/Body/Close 10\nkey escape\nwait 1");
  // The failed save is expected to leave errors behind, so they are taken here without being
  // looked at.
  TakeErrors();
}

TEST_F(AlbumTest, ACardHoldsItsPicturesWhileItIsShownAndLetsThemGoWhenItGoes) {
  Give("garden", {"card_1"});
  std::optional<Task<PopupResult<ExchangeCardResult>>> result;
  Ref<CollectionPopup> popup = Open("garden", result);
  CardView* owned = CardOf(*popup, "card_1");
  ASSERT_TRUE(owned);
  // A copy of the address, because the card it comes from is gone by the last check.
  const std::string icon = owned->Data().Source.Icon.Address;
  auto& assets = Resolve<AssetsProvider>();
  // Others may hold the same picture, so the test compares with this count instead of expecting 0
  // at the end. If it is 2 with the popup open, it must be 1 afterwards.
  const size_t held = assets.HoldsOf(icon);
  EXPECT_GE(held, 1u);
  Drive("tap CollectionPopup/Body/Close\nwait 2");
  // The reference turns false once the popup is destroyed. From here on the card pointer is
  // dangling and must not be used.
  ASSERT_FALSE(popup);
  EXPECT_EQ(assets.HoldsOf(icon), held - 1);
}

TEST_F(AlbumTest, AMissingCardHintsWithoutAWildCardAndIsChosenWithOne) {
  Give("garden", {"card_1"});
  std::optional<Task<PopupResult<ExchangeCardResult>>> result;
  Ref<CollectionPopup> popup = Open("garden", result);
  CardView* missing = CardOf(*popup, "card_4");
  ASSERT_TRUE(missing);
  // Reads the text anew on each call, since the same tooltip shows different content before and
  // after the wild card is added.
  const auto tooltipText = [&] {
    return popup->GetNode().Find("Tooltip/Root/Box/Text")->RequireComponent<Text>().PlainText();
  };
  // The click goes straight to the container, so the test does not depend on where the card lies
  // on the screen.
  popup->Cards()->LockedCardClicked(missing);
  Drive("wait 0.5");
  EXPECT_TRUE(popup->Cards()->Tooltip()->IsShown());
  EXPECT_EQ(tooltipText(), "Find this card in chests and offers");
  EXPECT_EQ(Drive("visible CollectionPopup/Tooltip/Root/Box/Extra/ExchangeButton")["visible"], false);
  // The same card again closes the hint.
  popup->Cards()->LockedCardClicked(missing);
  EXPECT_FALSE(popup->Cards()->Tooltip()->IsShown());

  // The wild card arrives while the popup is open, and the next click must already take it into
  // account. The tooltip was closed just before, so that click opens it and does not toggle it
  // shut.
  Wallet().Add(WireNameOf(CurrencyType::WildCard), 1, "test");
  popup->Cards()->LockedCardClicked(missing);
  Drive("wait 0.5");
  EXPECT_EQ(Drive("visible CollectionPopup/Tooltip/Root/Box/Extra/ExchangeButton")["visible"], true);
  EXPECT_EQ(tooltipText(), "") << "the button above says it all";
  Drive("tap CollectionPopup/Tooltip/Root/Box/Extra/ExchangeButton\nwait 1");
  // The exchange button closes the popup, and the choice is handed over in the task's result, as
  // the set and the card.
  ASSERT_TRUE(result->IsCompleted());
  EXPECT_EQ(result->Result().Result, (ExchangeCardResult{.Collection = "garden", .Item = "card_4"}));
}

TEST_F(AlbumTest, ASetOfSeveralRewardsShowsThemAllInItsChestsTooltipAndOneRewardHintsInText) {
  std::optional<Task<PopupResult<ExchangeCardResult>>> result;
  Ref<CollectionPopup> popup = Open("farmland", result);
  ASSERT_TRUE(popup);
  Node& tooltips = *popup->GetNode().Find("ChestTooltips");
  // Counts the icons below the tooltips' node at the moment of the call. It is 0 when no chest
  // tooltip is there, so it serves both to count the rewards and to see the tooltip gone.
  const auto icons = [&] { return tooltips.GetComponentsInChildren<ChestRewardIcon>().size(); };
  ASSERT_TRUE(popup->GetNode().Find("SetBar/Reward/Chest")->IsActive());
  Drive("tap CollectionPopup/SetBar/Reward/Chest\nwait 0.5");
  EXPECT_EQ(icons(), DataOf("farmland").Info.Rewards.size());
  // Guards the check above: with fewer than two rewards the set would not be a case of several.
  EXPECT_GE(icons(), 2u);
  EXPECT_FALSE(popup->Cards()->Tooltip()->IsShown()) << "the chest speaks for the reward";
  Drive("tap CollectionPopup/Body/Title\nwait 0.5");
  EXPECT_EQ(icons(), 0u) << "a tap anywhere closes it";
  Drive("key escape\nwait 1");

  // A set of one reward shows that reward and tells in words how to win it.
  CollectionItemUIData one = DataOf("farmland");
  // The popup is given the set's data, not its id, so cutting the rewards here is enough to show
  // it a set of one.
  one.Info.Rewards.resize(1);
  result.emplace(Popups().ShowCollectionPopup(one));
  Drive("until CollectionPopup/SetBar/Reward 10\nwait 1");
  // With a single reward the chest stays hidden, and a tap on the reward itself opens the text
  // tooltip in place of the chest's.
  EXPECT_EQ(Drive("visible CollectionPopup/SetBar/Reward/Chest")["visible"], false);
  Drive("tap CollectionPopup/SetBar/Reward\nwait 0.5");
  EXPECT_EQ(Drive("visible CollectionPopup/Tooltip/Root/Box/Text")["visible"], true);
  EXPECT_EQ(Drive("visible ChestRewardsTooltip")["visible"], false);
  Drive("key escape\nwait 1");
}

TEST_F(AlbumTest, AChestsTooltipOfThreeRewardsStaysOnTheScreenAtTheRightEdge) {
  CollectionItemUIData three = DataOf("farmland");
  // Three rewards make a wider tooltip than one or two would, and so put its place at the edge to
  // a harder test.
  three.Info.Rewards = {{BonusType::Hint, 1}, {BonusType::Shuffle, 2}, {BonusType::NightLamp, 3}};
  std::optional<Task<PopupResult<ExchangeCardResult>>> result;
  result.emplace(Popups().ShowCollectionPopup(three));
  Drive("until CollectionPopup/SetBar/Reward/Chest 10\nwait 1\ntap CollectionPopup/SetBar/Reward/Chest\nwait 0.7");
  const Node* body = Inspection::FindVisible("ChestTooltips/ChestRewardsTooltip/Root/Body");
  ASSERT_TRUE(body);
  const Rect bounds = body->RequireComponent<RectTransform>().ScreenBounds();
  // The left edge is checked as well, so a tooltip pushed too far back from the right would also
  // fail.
  EXPECT_GE(bounds.Min.x, 0);
  EXPECT_LE(bounds.Max.x, float(Screen::Size().x));
  Drive("tap CollectionPopup/Body/Title\nwait 0.5\nkey escape\nwait 1");
}

TEST_F(AlbumTest, AnOwnedCardPreviewsAndGoesBackToItsPlace) {
  Give("garden", {"card_3"});
  std::optional<Task<PopupResult<ExchangeCardResult>>> result;
  Ref<CollectionPopup> popup = Open("garden", result);
  CardView* card = popup->Cards()->OpenedCards().at(3);
  // Taken after Open has waited for the popup to settle. A position read during the opening would
  // not be the place the card returns to.
  const Vec3 home = card->Root()->GetNode().Position();
  popup->Cards()->CardClicked(card);
  Drive("wait 1");
  EXPECT_TRUE(popup->Cards()->IsPreviewing());
  EXPECT_NE(card->Root()->GetNode().Position(), home);
  Drive("tap CollectionPopup/Preview/Dim\nwait 1");
  EXPECT_FALSE(popup->Cards()->IsPreviewing());
  // The way back is a motion, so the place is compared within a small distance and not exactly.
  EXPECT_NEAR(glm::distance(card->Root()->GetNode().Position(), home), 0, 0.01);
  // The position alone does not tell where the node hangs. Finding this very node as Body below
  // the card shows that it is the card's child again.
  EXPECT_TRUE(card->GetNode().Find("Body") == &card->Root()->GetNode());
  Drive("key escape\nwait 1");
}

TEST_F(AlbumTest, APreviewedCardMovesAndGrowsEachByItsOwnMotion) {
  // A quick move and a slow, even growth.
  Json popupDocument = Drive("asset templates/meta/collections/collection_popup.json")["document"];
  // Searches the template depth first and changes the first node that has a CardsContainer. The
  // true it returns ends the search at every level above, and false at the end means that no such
  // node exists. It is a std::function because a lambda has to be captured by name to call itself.
  std::function<bool(Json&)> setUp = [&setUp](Json& node) {
    if (node.contains("components") && node["components"].contains("CardsContainer")) {
      Json& cards = node["components"]["CardsContainer"];
      cards["_previewCardShowMoveParams"] = {{"Duration", 0.2}};
      cards["_previewCardShowScaleParams"] = {{"Duration", 0.8}};
      return true;
    }
    if (node.contains("children"))
      for (Json& child : node["children"])
        if (setUp(child)) return true;
    return false;
  };
  ASSERT_TRUE(setUp(popupDocument));
  Provide("templates/meta/collections/collection_popup.json", popupDocument.dump());
  // SetUp has already started the game with the shipped template, so it is started again after the
  // changed one is provided. The card is given after that.
  Drive("restart --level 30\nuntil-farm 60");
  Give("garden", {"card_3"});
  std::optional<Task<PopupResult<ExchangeCardResult>>> result;
  Ref<CollectionPopup> popup = Open("garden", result);
  CardView* card = popup->Cards()->OpenedCards().at(3);
  const Node& root = card->Root()->GetNode();
  // The scale of the card in its place in the set, read before the click so that growth can be
  // measured from it.
  const float grid = root.LocalScale().x;
  popup->Cards()->CardClicked(card);
  // At 0.4 seconds the move of 0.2 is over while the growth of 0.8 is about half done. If both
  // shared one duration, one of the checks below would fail.
  Drive("wait 0.4");
  const Node* centre = popup->GetNode().Find("Preview/Center");
  ASSERT_NE(centre, nullptr);
  const Node& center = *centre;
  EXPECT_LT(glm::distance(Vec2(root.Position()), Vec2(center.Position())), 0.01f) << "moved";
  EXPECT_GT(root.LocalScale().x, grid + 0.1f) << "growing";
  // The full size is 1, so the limit of 0.95 leaves room for a frame more or less without
  // accepting a finished growth.
  EXPECT_LT(root.LocalScale().x, 0.95f) << "and not yet grown";
  Drive("wait 1");
  EXPECT_FLOAT_EQ(root.LocalScale().x, 1);
  Drive("tap CollectionPopup/Preview/Dim\nwait 1\nkey escape\nwait 1");
}

TEST_F(AlbumTest, APreviewedCardLeansWithTheTiltAndStaysOnItsFace) {
  Give("garden", {"card_3"});
  std::optional<Task<PopupResult<ExchangeCardResult>>> result;
  Ref<CollectionPopup> popup = Open("garden", result);
  CardView* card = popup->Cards()->OpenedCards().at(3);
  popup->Cards()->CardClicked(card);
  Drive("wait 1.5");
  ASSERT_TRUE(popup->Cards()->IsPreviewing());
  const Node& icon = *card->Root()->GetNode().Find("Face/Icon");
  // Corners 0 and 2 lie opposite each other, so their distance in x is the width of the face.
  // World corners are used because the icon's shift is measured in world positions too.
  const auto face = card->Root()->GetNode().Find("Face")->RequireComponent<RectTransform>().WorldCorners();
  const float width = std::abs(face[2].x - face[0].x);
  // Read after the preview has come to rest and before the tilt, so that only the tilt is in the
  // difference.
  const Vec3 still = icon.Position();
  Drive("tilt 5 0\nwait 1");
  const float shift = glm::length(Vec2(icon.Position() - still));
  EXPECT_GT(shift, 0) << "the picture leans";
  // The bound grows with the card: on a face 200 wide the icon may move by less than 10.
  EXPECT_LT(shift, 0.05f * width) << "and a little tilt keeps it on the card's face";
  Drive("tilt off\ntap CollectionPopup/Preview/Dim\nwait 1\nkey escape\nwait 1");
}

TEST_F(AlbumTest, TheParallaxMovesEachLayerByItsShareAndPutsThemBack) {
  // The card is built from its template alone, without a popup or a set, so nothing but the effect
  // moves its layers.
  Node& card = Instantiate("templates/meta/collections/card", World::Current().ActiveScene().Root());
  auto& effect = card.Find("Body")->RequireComponent<ParallaxEffect>();
  std::vector<Node*> layers{card.Find("Face/Background"), card.Find("Face/Pattern"), card.Find("Face/Icon")};
  std::vector<Vec3> before;
  // The places must be noted before the effect starts, for both the shifts and the final
  // comparison are taken against them.
  for (Node* layer : layers) before.push_back(layer->Position());
  effect.StartEffect();
  // The orientation is handed in directly, so the test needs no tilt of the device and no waiting.
  effect.SetGyroPosition(FromEuler({0, 12, 0}));
  const auto shift = [&](size_t i) { return Vec2(layers[i]->Position() - before[i]); };
  EXPECT_NEAR(glm::length(shift(0)), 0, 1e-4);
  EXPECT_GT(glm::length(shift(2)), 0.01);
  // The pattern moves half as far as the icon and in the same direction: if the icon shifts by 4,
  // the pattern shifts by 2. The background, checked above, stays where it is.
  EXPECT_NEAR(glm::distance(shift(1) * 2.f, shift(2)), 0, 1e-4);
  effect.StopEffect();
  // Exact equality is asked for here. Bringing the layers back only nearly would let them drift a
  // little with every start and stop.
  for (size_t i = 0; i < layers.size(); ++i) EXPECT_EQ(layers[i]->Position(), before[i]) << i;
  EXPECT_FALSE(effect.IsStarted());
}

TEST_F(AlbumTest, TheFirstSetsPicturesAreLoadedWhenTheAlbumIsFirstShown) {
  auto& cache = Resolve<CollectionsContentCache>();
  // A player who plays on without opening the album holds none of them.
  EXPECT_EQ(cache.CachedCount(), 0u);
  Drive("tap CollectionsItem\nwait 1");
  // A set has four pictures in the cache, so the count is four times the number of sets loaded at
  // first.
  EXPECT_EQ(cache.CachedCount(), 4u * UIBaseCollectionsPage::CacheCollectionsCount);
}

// The album's first visit leads to its first set, and the bottom menu, which takes no taps meanwhile, is dimmed.
TEST_F(AlbumTest, TheBottomMenuIsDimmedWhileTheAlbumsTutorialLeadsToASet) {
  // Gives -1 when the menu or its dim is not found. That is neither of the values expected below,
  // so a missing node cannot pass for a menu that is not dimmed.
  const auto dim = [] {
    const Node* menu = Inspection::FindVisible("MainScreen/Menu");
    const Node* node = menu ? menu->Find("Dim") : nullptr;
    return node ? node->RequireComponent<CanvasGroup>().Alpha : -1.f;
  };
  EXPECT_FLOAT_EQ(dim(), 0);
  Drive("tap CollectionsItem\nuntil CollectionsInfo/Body/Got 10\ntap CollectionsInfo/Body/Got\nwait 1");
  EXPECT_TRUE(Drive("pointer")["shown"].get<bool>());
  EXPECT_FLOAT_EQ(dim(), 1);
  EXPECT_EQ(Drive("visible HomeItem")["tappable"], false);
  // Taps where the pointer leads, which must open a set's popup. The dim has to be gone while that
  // popup is still up.
  Drive("tap-pointer\nuntil CollectionPopup/Body/Close 10\nwait 1");
  EXPECT_FLOAT_EQ(dim(), 0);
  Drive("tap CollectionPopup/Body/Close\nwait 1");
  // The home item is asked about only after the popup has closed, since a popup above it could
  // keep taps away for its own reasons.
  EXPECT_EQ(Drive("visible HomeItem")["tappable"], true);
}

TEST_F(AlbumTest, TheInfoPopupCountsAsAnOpenPopupOfTheAlbumWhileItIsUp) {
  // The info tutorial is left unmarked on purpose here, so the first visit opens the popup by
  // itself.
  Drive("tap CollectionsItem\nuntil CollectionsInfo/Body/Got 10");
  EXPECT_TRUE(Popups().ActivePopups().Contains(PopupType::Collection));
  Drive("tap CollectionsInfo/Body/Got\nwait 1");
  // Asks for any popup at all, which is stricter than asking whether the album's type has gone.
  EXPECT_FALSE(Popups().HasAnyActivePopup());
}

TEST_F(AlbumTest, TheScrollButtonsFadeInWhileTheListMovesGoAfterAWhileAndJumpToTheEnds) {
  Resolve<MetaTutorialProgress>().SetCompleted(TutorName::TUTOR_COLLECTIONS_INFO);
  Drive("tap CollectionsItem\nwait 1.5");
  auto* page = dynamic_cast<UIBaseCollectionsPage*>(Resolve<IMainScreen>().CurrentPage());
  ASSERT_TRUE(page);
  // Looks the button up each time and reads its opacity, 0 for hidden and 1 for fully shown.
  const auto alpha = [&](std::string_view button) {
    return page->GetNode().Find(fmt::format("Album/{}", button))->RequireComponent<CanvasGroup>().Alpha;
  };
  EXPECT_EQ(alpha("Up"), 0);
  EXPECT_EQ(alpha("Down"), 0) << "they wait for the list to move";
  Drive("swipe 270 800 270 600\nwait 0.6");
  EXPECT_EQ(alpha("Up"), 1);
  EXPECT_EQ(alpha("Down"), 1);
  // Once the list has come to rest, they go after two seconds.
  Drive("wait 5");
  EXPECT_EQ(alpha("Up"), 0);
  EXPECT_EQ(alpha("Down"), 0);
  // The buttons have faded by now, so a short swipe has to bring them back before Down can be
  // tapped.
  Drive("swipe 270 800 270 700\nwait 0.6\ntap CollectionsPage/Album/Down\nwait 0.3");
  // The normalized position is 0 at the bottom of the list. The small margin allows for a jump
  // that ends a fraction short.
  EXPECT_LE(page->Content()->Scroller()->ScrollRectNormalizedPosition(), 0.005f);
  Drive("wait 0.5");
  EXPECT_EQ(alpha("Down"), 0);
  EXPECT_EQ(alpha("Up"), 1) << "at the bottom the way back shows";
  // By now Up has faded in its turn. The tap at its place must cause no error and leave the list
  // at the bottom.
  Drive("wait 2\ntap CollectionsPage/Album/Up\nwait 0.3");
  EXPECT_EQ(Drive("errors")["errors"].size(), 0u);
  EXPECT_LE(page->Content()->Scroller()->ScrollRectNormalizedPosition(), 0.005f) << "a faded button takes no tap";
}

TEST_F(AlbumTest, ATileTakesNoTapWhileItsBarOrItsFaceChangesHoweverTheChangeEnds) {
  UIBaseCollectionsPage* page = OpenAlbum();
  ASSERT_TRUE(page);
  UICollectionItem* tile = page->Content()->TryGetVisibleItem("farmland");
  ASSERT_TRUE(tile);
  // Asks the event system as a whole, since the lock taken for one tile's change holds back taps
  // everywhere.
  const auto locked = [] { return EventSystem::Current().IsLocked(); };
  // A card more: only the bar counts up.
  Give("farmland", {"card_9"});
  Drive("wait 0.1");
  EXPECT_TRUE(locked());
  Drive("wait 1");
  EXPECT_FALSE(locked());
  // The last cards: the bar fills, then the face turns to the claim.
  Drive("collections complete farmland\nwait 0.1");
  EXPECT_TRUE(locked());
  // Completing the set makes two changes in a row. This wait reaches 0.6 seconds into them, to
  // show that taps are not let through between the bar and the face.
  Drive("wait 0.5");
  EXPECT_TRUE(locked()) << "the face is still turning";
  Drive("wait 2");
  EXPECT_FALSE(locked());
  EXPECT_EQ(tile->Data().Info.State, CollectionState::Completed);
  // A tile that goes while it changes gives taps back.
  Give("harvest", {"card_1"});
  Drive("wait 0.1");
  // The lock must be seen first. Without it the last check would pass even if a destroyed tile had
  // nothing to give back.
  ASSERT_TRUE(locked());
  page->Content()->TryGetVisibleItem("harvest")->GetNode().Destroy();
  Drive("wait 1");
  EXPECT_FALSE(locked());
}

TEST_F(AlbumTest, AnExchangedCardChangesItsTileWhenItLandsThereNotWhenItIsBought) {
  UIBaseCollectionsPage* page = OpenAlbum();
  ASSERT_TRUE(page);
  UICollectionItem* tile = page->Content()->TryGetVisibleItem("farmland");
  ASSERT_TRUE(tile);
  // The tile's own count is watched, not the wallet's, because the two are meant to differ while
  // the card is on its way.
  const int owned = tile->Data().Info.Progress.current;
  const std::string wildCard = WireNameOf(CurrencyType::WildCard);
  Wallet().Add(wildCard, 1, "test");
  // The set's popup, opened from its tile, spends the wild card on a missing card.
  Drive("tap farmland\nuntil CollectionPopup/Body/Close 10\nwait 1");
  // The tile opened this popup, so there is no task in the test's hands and the popup is looked up
  // among the panels.
  Ref<CollectionPopup> popup = Shown();
  ASSERT_TRUE(popup);
  CardView* missing = nullptr;
  // The loop does not stop at the first match, so it ends with the last missing card. Any missing
  // card would do.
  for (CardView* card : popup->Cards()->Cards())
    if (!card->Data().Info.IsOpened) missing = card;
  ASSERT_TRUE(missing);
  popup->Cards()->LockedCardClicked(missing);
  // The wait of 0.8 seconds falls between purchase and landing: the wild card is already spent,
  // and the tile must still show the old count.
  Drive("wait 0.5\ntap CollectionPopup/Tooltip/Root/Box/Extra/ExchangeButton\nwait 0.8");
  EXPECT_EQ(Wallet().Currencies.Get(wildCard).Value(), 0) << "the card is bought";
  EXPECT_EQ(tile->Data().Info.Progress.current, owned) << "and still on its way";
  Drive("wait 4");
  EXPECT_EQ(tile->Data().Info.Progress.current, owned + 1) << "it has landed";
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(AlbumTest, TheAlbumsHintsOpenAtTheirButtonsAndStayInsideItsColumn) {
  // Takes the first node of the screen dump whose path ends this way. The four numbers are used as
  // left, top, width and height, with y growing downwards. No match gives an empty vector, which
  // is why the sizes are asserted before any index is used.
  const auto rectOf = [this](std::string_view ending) {
    const Json screen = Drive("ui");
    for (const Json& node : screen["nodes"])
      if (node["path"].get<std::string>().ends_with(ending)) return node["rect"].get<std::vector<int>>();
    return std::vector<int>{};
  };
  // One tall and one wider screen, since the place of the tooltip depends on the room around the
  // column. The game restarts for each, so both tutorials are marked again inside the loop.
  for (const char* size : {"540x1170", "768x1024"}) {
    Drive(fmt::format("restart --level 30 --size {}\nuntil-farm 60", size));
    Resolve<MetaTutorialProgress>().SetCompleted(TutorName::TUTOR_COLLECTIONS_CARD);
    Resolve<MetaTutorialProgress>().SetCompleted(TutorName::TUTOR_COLLECTIONS_INFO);
    Drive("tap CollectionsItem\nwait 1.5\ntap CollectionsPage/Header/Sets/Info\nwait 1");
    const std::vector<int> button = rectOf("Header/Sets/Info");
    const std::vector<int> hint = rectOf("Tooltip/Root/Box/Text");
    ASSERT_EQ(button.size(), 4u) << size;
    ASSERT_EQ(hint.size(), 4u) << size;
    // Below the button, with only its arrow between them.
    EXPECT_GT(hint[1], button[1] + button[3]) << size;
    // The allowed gap grows with the button, so it holds at both sizes. For a button 51 high it is
    // 40 * 51 / 34 = 60 pixels.
    EXPECT_LT(hint[1], button[1] + button[3] + 40 * button[3] / 34) << size;
    // No wider than the album's header.
    const std::vector<int> header = rectOf("CollectionsPage/Header/WildCards");
    ASSERT_EQ(header.size(), 4u) << size;
    // Compares the right edges, left plus width, and not the widths themselves.
    EXPECT_LT(hint[0] + hint[2], header[0] + header[2]) << size;
  }
}

TEST_F(AlbumTest, ATilesIconIsAsLargeAsItsPicture) {
  // The first set's icon painted smaller than the others.
  Provide("sprites/collections/farmland/icon.json", R"({"Model": "models/cards/farmland/icon", "Pixels": 150})");
  // The picture's description is replaced first and the game restarted after, so that the tiles
  // are built with the smaller icon.
  Drive("restart --level 30\nuntil-farm 60");
  UIBaseCollectionsPage* page = OpenAlbum();
  ASSERT_TRUE(page);
  Drive("wait 1");
  // A tile that is not in view gives a size of 0, which matches neither expectation, so a missing
  // tile fails the test without a null access.
  const auto iconOf = [page](const std::string& set) {
    UICollectionItem* tile = page->Content()->TryGetVisibleItem(set);
    return tile ? tile->GetNode().Find("Content/Art/Icon")->RequireComponent<RectTransform>().Size() : Vec2(0);
  };
  EXPECT_EQ(iconOf("farmland"), Vec2(150));
  // The second set keeps its shipped picture and shows that the size is taken per picture and not
  // shared by all tiles.
  EXPECT_EQ(iconOf("harvest"), Vec2(230));
}

TEST_F(AlbumTest, TilesTakeTheirPicturesThroughTheCacheWhichLetsGoOfThem) {
  // A player with more open sets than the album loads the pictures of at first.
  Drive("restart --level 100\nuntil-farm 60");
  Resolve<MetaTutorialProgress>().SetCompleted(TutorName::TUTOR_COLLECTIONS_INFO);
  Resolve<MetaTutorialProgress>().SetCompleted(TutorName::TUTOR_COLLECTIONS_CARD);
  auto& assets = Resolve<AssetsProvider>();
  // Lies well beyond the sets loaded at first, whatever their number. With 4 of them the index is
  // 9, which in rows of two tiles is in row 4.
  const int index = 2 * UIBaseCollectionsPage::CacheCollectionsCount + 1;
  const CollectionItemUIData later = Resolve<CollectionsManager>().GetCollectionUIData().at(index);
  // A locked set would not do for this test, which is why it starts at level 100.
  ASSERT_NE(later.Info.State, CollectionState::Locked);
  const std::string icon = later.Source.Icon.Address;
  Drive("tap CollectionsItem\nwait 1.5");
  auto* page = dynamic_cast<UIBaseCollectionsPage*>(Resolve<IMainScreen>().CurrentPage());
  ASSERT_TRUE(page);
  EXPECT_EQ(assets.HoldsOf(icon), 0u) << "its set is not among the first pictures";
  // The list counts rows and a row holds two sets, hence the halved index. The task is not awaited
  // here; the wait that follows lets it run.
  page->Content()->ScrollToItemIndex(index / 2).Forget();
  Drive("wait 1");
  ASSERT_TRUE(page->Content()->TryGetVisibleItem(later.Info.Id));
  EXPECT_GE(assets.HoldsOf(icon), 1u);
  Resolve<CollectionsContentCache>().Clear();
  // The tile is still in view, yet the count falls to 0: the tile has no hold of its own, and
  // clearing the cache frees the picture.
  EXPECT_EQ(assets.HoldsOf(icon), 0u);
}

TEST_F(AlbumTest, TheArtCacheHoldsTheFirstSetsPicturesUntilItIsCleared) {
  auto& cache = Resolve<CollectionsContentCache>();
  auto& assets = Resolve<AssetsProvider>();
  CollectionSourceData farmland;
  ASSERT_TRUE(Resolve<CollectionsContentProvider>().TryGetCollectionData("farmland", farmland));
  // Empties the cache before counting, so that the holds noted next are those of others alone.
  cache.Clear();
  const size_t before = assets.HoldsOf(farmland.Icon.Address);
  // Loads the first set only, and Result is asked for at once so that the pictures are there
  // before the checks.
  cache.InitializeCache(1).Result();
  EXPECT_TRUE(cache.IsCached(farmland.Icon));
  EXPECT_TRUE(cache.IsCached(farmland.Background));
  EXPECT_EQ(cache.CachedCount(), 4u);
  EXPECT_EQ(assets.HoldsOf(farmland.Icon.Address), before + 1);
  // A picture outside the cache is held too, and let go of with the rest.
  CollectionSourceData harvest;
  ASSERT_TRUE(Resolve<CollectionsContentProvider>().TryGetCollectionData("harvest", harvest));
  EXPECT_TRUE(cache.GetSpriteByReference(harvest.Icon));
  // The sprite is handed out, but the picture does not count as cached. Only the holds show that
  // the cache has taken it on.
  EXPECT_FALSE(cache.IsCached(harvest.Icon));
  // However often its tile is set up again.
  EXPECT_TRUE(cache.GetSpriteByReference(harvest.Icon));
  // Two look-ups leave one hold. If each added its own, a tile set up again while scrolling would
  // pile them up.
  EXPECT_EQ(assets.HoldsOf(harvest.Icon.Address), 1u);
  cache.Clear();
  EXPECT_EQ(cache.CachedCount(), 0u);
  EXPECT_EQ(assets.HoldsOf(farmland.Icon.Address), before);
  EXPECT_EQ(assets.HoldsOf(harvest.Icon.Address), 0u);

  // A picture that does not load is not cached, so that a later look-up tries again.
  CollectionSourceData broken = farmland;
  // Only the icon is replaced. The other pictures of the set stay valid, which gives three cached
  // out of four.
  broken.Icon = Utilities::AssetReference("sprites/no_such_picture");
  cache.CacheCollections(broken);
  EXPECT_FALSE(cache.IsCached(broken.Icon));
  EXPECT_TRUE(cache.IsCached(broken.Background));
  EXPECT_EQ(cache.CachedCount(), 3u);
  // The picture that cannot load is expected to leave an error, which is taken here so that it
  // does not count against the test.
  TakeErrors();
  cache.Clear();
}

TEST_F(AlbumTest, ASetCountsAsSeenOnlyOnceAllOfItsRowIsInView) {
  UIBaseCollectionsPage* page = OpenAlbum();
  ASSERT_TRUE(page);
  CollectionsContentController& content = *page->Content();
  RecyclingList& list = *content.Scroller();
  std::vector<std::string> seen;
  // The subscription lasts as long as this object. It is declared after the vector it writes to,
  // so it ends before the vector does.
  const Disposable watch = content.CollectionViewed().Subscribe([&](const std::string& id) { seen.push_back(id); });
  // The third row holds the last two sets open at level 30; at the top of the list it stands at the view's lower edge.
  constexpr int Row = 2;
  const Rect view = list.GetRect().ScreenBounds();
  // The share of the row's height that lies below the view, with y growing upwards here. If the
  // view ends at 100 and the row reaches from 70 to 370, it is 30 / 300 = 0.1. It is negative once
  // the row's lower edge is above the view's, and a row without a visible cell counts as 1, wholly
  // below.
  const auto below = [&] {
    for (const auto& [index, cell] : list.VisibleCells()) {
      if (index != Row) continue;
      const Rect row = cell->RequireComponent<RectTransform>().ScreenBounds();
      return (view.Min.y - row.Min.y) / row.Size().y;
    }
    return 1.f;
  };
  // Brings the row's lower edge to this share of its height below the view's.
  const auto place = [&](float share) {
    // One move can miss, because the height used includes the spacing between rows while the share
    // does not, and a row without a cell is only estimated. Each further step starts from the
    // newly measured place.
    for (int step = 0; step < 3; ++step) {
      const float height = list.CellStart(Row + 1) - list.CellStart(Row);
      // With 0.3 of the row below and 0.05 wanted, the list moves on by 0.25 of a row.
      list.SetPosition(list.Position() + (below() - share) * height);
      // The cells have to be laid out at the new position before below can measure them again.
      _session.RunFrames(1);
    }
  };
  const auto seesTheRow = [&] {
    return std::ranges::find(seen, "windmill") != seen.end() && std::ranges::find(seen, "picnic") != seen.end();
  };
  ASSERT_FALSE(seesTheRow());
  // The shares go downwards because a set once reported stays in the list of seen ones. Even a
  // hundredth of the row out of view must hold the report back.
  for (const float share : {0.3f, 0.05f, 0.01f}) {
    place(share);
    ASSERT_NEAR(below(), share, 0.005f);
    EXPECT_FALSE(seesTheRow()) << share << " of the row below the view";
  }
  // Slightly beyond the edge, so that rounding cannot leave a sliver of the row below the view.
  place(-0.001f);
  ASSERT_LE(below(), 0);
  EXPECT_TRUE(seesTheRow());
  // The row has come closer over several frames, and the set must still be reported a single time.
  EXPECT_EQ(std::ranges::count(seen, "picnic"), 1);
}

/// With rows of the album lower than the shipped ones.
class AlbumOfLowRows : public AlbumTest {
 protected:
  // Has to equal the height in the template's size below, which is written out there as 420.
  static constexpr float RowHeight = 420;
  // This is done in the constructor because it runs before SetUp, which starts the game. The rows
  // are thus built from this template without a second restart.
  AlbumOfLowRows() {
    Provide("templates/meta/collections/tiles_row.json", R"({
      "name": "TilesRow", "anchor": "top-edge", "pivot": [0.5, 1], "size": [0, 420],
      "components": { "UICollectionItemsPack": { "_items": ["#Left", "#Right"] } },
      "children": [
        { "extends": "templates/meta/collections/tile", "name": "Left", "at": [-236, 0] },
        { "extends": "templates/meta/collections/tile", "name": "Right", "at": [236, 0] }
      ]
    })");
  }
};

TEST_F(AlbumOfLowRows, EachRowIsAsHighAsTheRowTemplate) {
  UIBaseCollectionsPage* page = OpenAlbum();
  ASSERT_TRUE(page);
  const RecyclingList& list = *page->Content()->Scroller();
  // Makes sure that the loop has rows to look at, as it would pass on an empty list.
  ASSERT_GE(list.VisibleCells().size(), 3u);
  for (const auto& [index, row] : list.VisibleCells()) {
    EXPECT_FLOAT_EQ(row->RequireComponent<RectTransform>().SizeDelta().y, RowHeight) << index;
    // The list's own arithmetic has to follow the template too: the next row starts 420 plus the
    // spacing further on. If only the cells had the new height, the rows would stand too far
    // apart.
    EXPECT_FLOAT_EQ(list.CellStart(index + 1) - list.CellStart(index), RowHeight + list.Spacing) << index;
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
