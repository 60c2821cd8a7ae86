/*
 * Plays chests, claims and reward cards through the popups that show them. A test asks
 * PopupsController for a popup, keeps the task it returns, plays the taps and waits with Drive
 * scripts and then runs frames until the task completes. In between it looks up the shown panels
 * to read their rewards, cards and animation states. Popups move on only as frames run, so a state
 * can be read only after the Drive or RunUntil that brings it about. Booster counts are compared
 * around some runs, because showing a reward must not pay it.
 */
#include "game/meta/chest/chest_popup.hpp"

#include "core/audio/audio_service.hpp"
#include "core/config/common_config.hpp"
#include "core/localization/localizer.hpp"
#include "core/panels/panel_helper.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/async/time.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/meta/location_view_state.hpp"
#include "game/data/rewards/collection_reward_data.hpp"
#include "game/meta/assets/assets_provider.hpp"
#include "game/meta/chest/chest_animation_controller.hpp"
#include "game/meta/collections/content_provider/collections_content_provider.hpp"
#include "game/meta/collections/popups/card_views.hpp"
#include "game/popups/alert_popup.hpp"
#include "game/popups/claim/cards/card_reward_view.hpp"
#include "game/popups/claim/cards/cards_animation_controller.hpp"
#include "game/popups/claim/claim_comeback_rewards_panel.hpp"
#include "game/popups/claim/continue_button_popup.hpp"
#include "game/popups/claim/reward_view.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"
#include "tests/support/level_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using enum BonusType;
using Result = PopupResult<Core::Popup::Result>;

/// On the farm, where chests are opened and rewards claimed.
class ChestPopupTest : public LevelTest {
 protected:
  void SetUp() override { Drive("restart --level 24\nuntil Play"); }

  PopupsController& Popups() { return Resolve<PopupsController>(); }
  /// In the world of the popups, whose units are not pixels.
  Vec2 BelowTheScreen() {
    // The panel is loaded only to borrow its RectTransform for the conversion. The point is
    // halfway across the screen and 300 pixels outside it.
    const Ref<ChestPopup> panel = Resolve<Core::IPanelOf<ChestPopup>>("Chest").LoadPanel().Result();
    return panel->GetNode().RequireComponent<RectTransform>().ScreenToWorld({float(Screen::Size().x) / 2, -300});
  }

  template <class TPanel>
  Ref<TPanel> Shown() {
    // Takes the first panel whose dynamic type matches, so asking for a base class would find a
    // derived panel as well. An empty Ref means that none matched, which some tests use as their
    // condition.
    for (const Ref<Core::Panel>& panel : Resolve<Core::PanelHelper>().Panels()) {
      if (auto* found = dynamic_cast<TPanel*>(panel.Get())) return Ref<TPanel>(*found);
    }
    return {};
  }
  // A popup that is gone counts as Hide, so callers can compare states without testing the Ref
  // first.
  Core::PanelState StateOf(const Ref<ContinueButtonPopup>& popup) {
    return popup ? popup->State().Value() : Core::PanelState::Hide;
  }
  // Adds up three kinds of booster, so that one number tells whether a popup paid any of them.
  int Boosters() {
    auto& boosters = Resolve<BoostersProfile>();
    return boosters.GetBoosterAmount(Hint) + boosters.GetBoosterAmount(Shuffle) + boosters.GetBoosterAmount(NightLamp);
  }
  // Looks in the controller's register, which goes by PopupType and not by the class of the panel:
  // the comeback gift, for one, is found there as ClaimRewards.
  bool IsActive(PopupType type) { return Popups().ActivePopups().Contains(type); }

  /// Runs the chest from its flight to the tap that opens it, and until its rewards stand.
  Task<Result> OpenChest(std::vector<BonusRewardData> rewards, int& flied) {
    // The task is handed back still running, as it completes only after Continue has been tapped
    // and the rewards have flown. The callback keeps a reference to flied, so the caller's counter
    // has to outlive the chest.
    Task<Result> chest = Popups().ShowChestPopup(
        {0, -1400}, std::move(rewards), [this] { ++_continued; }, [&flied] { ++flied; },
        ChestAnimationPlacement::RegularLocationFinished);
    Drive("until ChestPopup/Open 5\ntap ChestPopup/Open\nuntil ContinueButtonPopup/Continue 10");
    return chest;
  }

  // Counts the reports that the player went on. It rises at the tap on Continue, before the
  // rewards fly and the task completes.
  int _continued = 0;
};

TEST_F(ChestPopupTest, TheChestOpensOnATapAndItsRewardsFlyOnlyOnceItHasGoneWithoutBeingPaidAgain) {
  // Taken before the chest shows 2 + 1 + 3 = 6 boosters, so a payment made on showing would raise
  // the count compared at the end.
  const int before = Boosters();
  int flied = 0;
  const Task<Result> chest = OpenChest({{Hint, 2}, {Shuffle, 1}, {NightLamp, 3}}, flied);
  EXPECT_TRUE(IsActive(PopupType::Chest));
  const Ref<ChestAnimationController> animation =
      Shown<ChestPopup>()->GetNode().GetComponent<ChestAnimationController>();
  ASSERT_EQ(animation->SpawnedRewards().size(), 3u);
  std::vector<ChestAnimationState> states;
  // Listening starts once the chest is open, so the list holds only the states that follow the tap
  // on Continue. The subscription is kept in a variable so that it lasts through the whole run.
  const Disposable listening = animation->StateChanged().Subscribe([&](ChestAnimationState state) {
    states.push_back(state);
    if (state == ChestAnimationState::StartHiding) {
      EXPECT_EQ(StateOf(Shown<ContinueButtonPopup>()), Core::PanelState::Show) << "its buttons go as the chest goes";
    }
    if (state == ChestAnimationState::Hidden) EXPECT_EQ(flied, 0) << "no reward flies before the chest has gone";
  });

  Drive("tap ContinueButtonPopup/Continue");
  EXPECT_EQ(_continued, 1);
  ASSERT_TRUE(RunUntil([&] { return chest.IsCompleted(); }, 15));
  EXPECT_EQ(chest.Result().Result, Core::Popup::Result::Close);
  // The callback runs once for each reward and not for each unit: three rewards give 3, though
  // they hold six boosters.
  EXPECT_EQ(flied, 3);
  using enum ChestAnimationState;
  EXPECT_THAT(states, testing::ElementsAre(StartHiding, Hidden, RewardsFliedToButton));
  EXPECT_FALSE(IsActive(PopupType::Chest));
  EXPECT_EQ(Boosters(), before) << "a chest is paid when its area's last task is bought, never when it is shown";
}

TEST_F(ChestPopupTest, AChestWithMoreRewardsThanItsLayoutsForeseeStillOpensAndPlacesEachApart) {
  std::vector<BonusRewardData> rewards(11, {Hint, 1});
  int flied = 0;
  const Task<Result> chest = OpenChest(rewards, flied);
  const Ref<ChestAnimationController> animation =
      Shown<ChestPopup>()->GetNode().GetComponent<ChestAnimationController>();
  // A set of x and y pairs drops duplicates, so two rewards on the same point would leave fewer
  // than 11 places.
  std::set<std::pair<float, float>> places;
  for (const RewardItemData& reward : animation->SpawnedRewards())
    places.emplace(reward.ShowPosition.x, reward.ShowPosition.y);
  EXPECT_EQ(places.size(), rewards.size());

  Drive("tap ContinueButtonPopup/Continue");
  ASSERT_TRUE(RunUntil([&] { return chest.IsCompleted(); }, 20));
  EXPECT_EQ(flied, 11);
}

/// A reward of cards as a chest or a claim gets it once generated: the last card is legendary.
BonusRewardData Cards(int count) {
  // The ids run from card_1 up to the count. The last flag is set for card_1 alone, which then
  // carries no label "New": five cards show 4 such labels, three show 2 and two show 1.
  std::vector<CardRewardData> cards;
  for (int index = 1; index <= count; ++index)
    cards.push_back({"harvest", fmt::format("card_{}", index), index == count, index == 1});
  return {CollectionCards, count, std::make_shared<CollectionRewardData>(CollectionCards, count, cards)};
}

TEST_F(ChestPopupTest, AChestWithCardsOffersClaimShowsTheCardsOnceItHasGoneAndSendsThemBeforeTheRest) {
  int flied = 0;
  // OpenChest is of no use here, because it waits for Continue, and a chest with cards offers
  // Claim first.
  Task<Result> chest = Popups().ShowChestPopup(
      {0, -1400}, {{Hint, 2}, Cards(5), {Shuffle, 1}}, [this] { ++_continued; }, [&flied] { ++flied; },
      ChestAnimationPlacement::RegularLocationFinished);
  Drive("until ChestPopup/Open 5\ntap ChestPopup/Open\nuntil ContinueButtonPopup/Claim 10");
  // While the cards are still inside their icon, Claim stands alone. The number on the icon is the
  // number of cards in the reward.
  Drive("visible ContinueButtonPopup/Continue\nexpect visible == false\nui\nexpect nodes has {\"text\": \"x5\"}");
  const Ref<ChestAnimationController> animation =
      Shown<ChestPopup>()->GetNode().GetComponent<ChestAnimationController>();
  ASSERT_TRUE(animation->HasCards());
  // A reward of cards counts as one icon, however many cards it holds: hint, cards and shuffle
  // make 3.
  ASSERT_EQ(animation->SpawnedRewards().size(), 3u);
  const auto& cards = Shown<ChestPopup>()->GetNode().Find("Cards")->RequireComponent<CardsAnimationController>();
  // The five cards are already spawned before Claim is tapped, although they are shown only after
  // the chest has gone.
  ASSERT_EQ(cards.SpawnedCards().size(), 5u);
  // The reward carries only ids, so the expected name comes from the set's content. card_5 stands
  // last in the reward, and meeting it on the first spawned card shows that the cards were
  // reordered.
  CollectionCardSourceData legendary;
  ASSERT_TRUE(Resolve<CollectionsContentProvider>().TryGetCardData("harvest", "card_5", legendary));
  EXPECT_EQ(cards.SpawnedCards().front().Card->GetNode().Find("Name")->RequireComponent<Text>().GetText(),
            Resolve<Core::ILocalizer>().Translate(legendary.DescriptionKey))
      << "legendary cards come first";
  std::set<std::pair<float, float>> places;
  for (const CollectionRewardItemData& card : cards.SpawnedCards())
    places.emplace(card.ShowPosition.x, card.ShowPosition.y);
  EXPECT_EQ(places.size(), 5u) << "each card on a point of its own";

  std::vector<ChestAnimationState> states;
  const Disposable listening =
      animation->StateChanged().Subscribe([&](ChestAnimationState state) { states.push_back(state); });
  Drive("tap ContinueButtonPopup/Claim\nuntil ContinueButtonPopup/Continue 20");
  using enum ChestAnimationState;
  EXPECT_THAT(states, testing::ElementsAre(StartHiding, Hidden)) << "the cards come once the chest has gone";
  Drive("ui\nexpect nodes counts 4 {\"text\": \"New\"}");
  EXPECT_EQ(animation->SpawnedRewards().size(), 2u) << "the cards' icon has gone";
  // Claim only opens the cards. The callback for going on belongs to the second button, so the
  // counter is still 0 here.
  EXPECT_EQ(_continued, 0);

  Drive("tap ContinueButtonPopup/Continue");
  EXPECT_EQ(_continued, 1);
  ASSERT_TRUE(RunUntil([&] { return chest.IsCompleted(); }, 20));
  // The reward of cards adds nothing to this count, so three rewards give 2.
  EXPECT_EQ(flied, 2) << "the hint and the shuffle reached their counters";
}

// The grant's own word on a card's quality is not what the card shows: its set's settings are.
TEST_F(ChestPopupTest, ACardShowsTheQualityOfItsSetsSettings) {
  const Ref<ChestPopup> panel = Resolve<Core::IPanelOf<ChestPopup>>("Chest").LoadPanel().Result();
  const auto& points = panel->GetNode().Find("CardPoints")->RequireComponent<RewardPointsSource>();
  // Both quality flags are the reverse of what the set's settings say: card_9 is legendary there
  // and card_2 common. A view that copied the flag would fail on either card.
  const std::vector<CardRewardData> cards = {{"harvest", "card_9", false, true}, {"harvest", "card_2", true, false}};
  const std::vector<CardRewardViewData> views =
      BuildCardViews(cards, Resolve<CollectionsContentProvider>(), Resolve<Core::CommonConfig>(),
                     Resolve<Core::ILocalizer>(), points, 2);
  ASSERT_EQ(views.size(), 2u);
  const auto& collections = Resolve<CollectionsContentProvider>();
  EXPECT_TRUE(views[0].IsLegendary);
  EXPECT_TRUE(views[0].ShowGlow);
  EXPECT_EQ(views[0].DuplicateCost, collections.GetDuplicateCost(CardQualityType::Legendary));
  EXPECT_FALSE(views[1].IsLegendary);
  EXPECT_FALSE(views[1].ShowGlow);
  EXPECT_EQ(views[1].DuplicateCost, collections.GetDuplicateCost(CardQualityType::Common));
}

// A face-down card waits its turn clip's length, then ends as the clip starts: the face shows half way through it and
// the glow grows at its end. The card holds its art while it is shown and lets go of it when it goes.
TEST_F(ChestPopupTest, ACardTurnsByItsClipsLengthAndHoldsItsArtUntilItGoes) {
  const Ref<ChestPopup> panel = Resolve<Core::IPanelOf<ChestPopup>>("Chest").LoadPanel().Result();
  const auto& points = panel->GetNode().Find("CardPoints")->RequireComponent<RewardPointsSource>();
  const std::vector<CardRewardViewData> views =
      BuildCardViews({{"harvest", "card_9", false, true}}, Resolve<CollectionsContentProvider>(),
                     Resolve<Core::CommonConfig>(), Resolve<Core::ILocalizer>(), points, 1);
  ASSERT_EQ(views.size(), 1u);
  const CardRewardViewData& data = views[0];
  // The checks below depend on both: the art has to be cached for its holds to be counted, and the
  // glow has to be due for its moment to be timed.
  ASSERT_TRUE(data.IsCached && data.ShowGlow);
  auto& assets = Resolve<AssetsProvider>();
  // Reads how many holds there are on each of the card's three pieces of art. Whole lists are
  // compared later, so a hold gained or lost on a single piece shows up.
  const auto holds = [&] {
    std::vector<size_t> counts;
    for (const std::string* art : {&data.Icon, &data.BackgroundPattern, &data.Background})
      counts.push_back(assets.HoldsOf(Utilities::AssetReference(*art).Address));
    return counts;
  };
  // Others may hold the same art already, so the test compares with these counts and does not
  // expect 0 or 1.
  const std::vector<size_t> before = holds();

  Node& node = Instantiate("templates/meta/collections/card_reward", World::Current().ActiveScene().Root(),
                           {.InjectFrom = &Resolve<Container>()});
  Ref<CardRewardView> card = node.RequireComponent<CardRewardView>();
  // With isVisible false the card starts face down, with Back active and Front not. Setup also
  // takes one hold on each piece of art.
  card->Setup(Resolve<Core::ILocalizer>(), assets, Resolve<Core::AudioService>(), data, /*isVisible=*/false);
  const std::vector<size_t> shown = holds();
  for (size_t art = 0; art < shown.size(); ++art) EXPECT_EQ(shown[art], before[art] + 1) << "art " << art;
  Node& front = *node.Find("Front");
  Node& glow = *node.Find("Glow");
  EXPECT_FALSE(front.IsActiveSelf());
  EXPECT_TRUE(node.Find("Back")->IsActiveSelf());
  EXPECT_TRUE(node.Find("LegendaryFrame")->IsActiveSelf()) << "a legendary card wears its skin";

  const float clip = node.Find("Card")->RequireComponent<SkeletonAnimation>().DurationOf("turn");
  // The moments checked below lie at least half a clip apart. A clip longer than 0.2 makes that
  // more than 0.1, which the tolerance of 0.05 can still tell apart.
  ASSERT_GT(clip, 0.2f);
  EXPECT_FLOAT_EQ(node.Find("Card")->RequireComponent<CardRewardAnimation>().TurnDuration(), clip);
  const double start = Time::Now();
  // All times are measured from this call. For a clip of 1 second the task completes at 1, the
  // face shows at 1.5 and the glow at 2, because a wait of one clip's length comes before the clip
  // itself.
  Task<> turn = card->PlayTurnAndWaitForHalf();
  ASSERT_TRUE(RunUntil([&] { return turn.IsCompleted(); }, 5));
  EXPECT_NEAR(Time::Now() - start, clip, 0.05) << "it waits the clip's length before the clip starts";
  EXPECT_FALSE(front.IsActiveSelf());
  ASSERT_TRUE(RunUntil([&] { return front.IsActiveSelf(); }, 5));
  EXPECT_NEAR(Time::Now() - start, 1.5 * clip, 0.05) << "the face opens half way through the clip";
  EXPECT_FALSE(glow.IsActiveSelf());
  ASSERT_TRUE(RunUntil([&] { return glow.IsActiveSelf(); }, 5));
  EXPECT_NEAR(Time::Now() - start, 2 * clip, 0.05) << "the glow grows when the clip ends";

  node.Destroy();
  EXPECT_TRUE(RunUntil([&] { return holds() == before; }, 1)) << "its art is let go of once it has gone";
}

// Two rewards of cards: each has its own icon with its own number, and their cards come out of both together.
TEST_F(ChestPopupTest, EachRewardOfCardsHasItsOwnIconAndTheirCardsComeOutTogether) {
  int flied = 0;
  BonusRewardData two = Cards(2);
  // Cards(2) would name card_1 and card_2, which Cards(3) holds as well. Other ids keep the five
  // cards distinct.
  two.Collection->Cards[0].CardId = "card_6";
  two.Collection->Cards[1].CardId = "card_7";
  Task<Result> chest = Popups().ShowChestPopup(
      {0, -1400}, {Cards(3), {Hint, 2}, two}, [this] { ++_continued; }, [&flied] { ++flied; },
      ChestAnimationPlacement::RegularLocationFinished);
  Drive("until ChestPopup/Open 5\ntap ChestPopup/Open\nuntil ContinueButtonPopup/Claim 10");
  Drive("ui\nexpect nodes has {\"text\": \"x3\"}\nexpect nodes has {\"text\": \"x2\"}");
  const Ref<ChestAnimationController> animation =
      Shown<ChestPopup>()->GetNode().GetComponent<ChestAnimationController>();
  // Two icons of cards and one hint make 3 icons, while the 3 + 2 cards behind the two icons are
  // spawned by one controller.
  ASSERT_EQ(animation->SpawnedRewards().size(), 3u);
  const auto& cards = Shown<ChestPopup>()->GetNode().Find("Cards")->RequireComponent<CardsAnimationController>();
  EXPECT_EQ(cards.SpawnedCards().size(), 5u);
  Drive("tap ContinueButtonPopup/Claim\nuntil ContinueButtonPopup/Continue 20");
  EXPECT_EQ(animation->SpawnedRewards().size(), 1u) << "both icons of cards opened into them";
  Drive("tap ContinueButtonPopup/Continue");
  ASSERT_TRUE(RunUntil([&] { return chest.IsCompleted(); }, 20));
  // Only the hint is counted as flown; neither reward of cards is.
  EXPECT_EQ(flied, 1);
}

TEST_F(ChestPopupTest, AChestLeavesOutARewardOfCardsWithoutCardsAndKeepsItsPlaceEmpty) {
  int flied = 0;
  // The reward claims 3 cards but its list is empty, and it is the list that decides: no icon is
  // spawned and HasCards stays false.
  BonusRewardData empty{CollectionCards, 3,
                        std::make_shared<CollectionRewardData>(CollectionCards, 3, std::vector<CardRewardData>{})};
  const Task<Result> chest = OpenChest({empty, {Coins, 10}}, flied);
  const Ref<ChestPopup> popup = Shown<ChestPopup>();
  const Ref<ChestAnimationController> animation = popup->GetNode().GetComponent<ChestAnimationController>();
  EXPECT_FALSE(animation->HasCards());
  ASSERT_EQ(animation->SpawnedRewards().size(), 1u);
  // The points are asked for two rewards although one is spawned, because the layout follows the
  // number of rewards given. The coins were second in the list and therefore stand on the point
  // with index 1.
  const std::vector<Vec3> two =
      *popup->GetNode().Find("RewardPoints")->RequireComponent<RewardPointsSource>().GetPoints(2);
  EXPECT_EQ(animation->SpawnedRewards().front().ShowPosition, two[1]);
  Drive("tap ContinueButtonPopup/Continue");
  ASSERT_TRUE(RunUntil([&] { return chest.IsCompleted(); }, 15));
  EXPECT_EQ(flied, 1);
}

TEST_F(ChestPopupTest, AClaimWithCardsOpensItsIconIntoThemAndOneCollectedFromOutsideTakesThemUnshown) {
  const Task<Result> claim = Popups().ShowClaimRewardsPopup({{Hint, 1}, Cards(3)}, /*isInApp=*/false);
  Drive("until ContinueButtonPopup/Claim 10\nvisible ContinueButtonPopup/Continue\nexpect visible == false");
  Drive("tap ContinueButtonPopup/Claim\nuntil ContinueButtonPopup/Continue 20\nui");
  Drive("expect nodes counts 2 {\"text\": \"New\"}\ntap ContinueButtonPopup/Continue");
  ASSERT_TRUE(RunUntil([&] { return claim.IsCompleted(); }, 20));

  // The second claim is closed by code while it still offers Claim, so its cards never come out.
  // Both the claim's own task and the closing have to complete without a tap.
  const Task<Result> closed = Popups().ShowClaimRewardsPopup({{Hint, 1}, Cards(3)}, /*isInApp=*/false);
  Drive("until ContinueButtonPopup/Claim 10");
  const Task<> closing = Popups().CloseClaimRewardsPopups();
  ASSERT_TRUE(RunUntil([&] { return closed.IsCompleted() && closing.IsCompleted(); }, 10));
}

TEST_F(ChestPopupTest, AClaimShowsWhatWasGrantedAndCollectsItWithoutPayingAgain) {
  // The boosters are granted by hand first, since a claim only shows what has been paid already.
  // If collecting paid again, the count would end 2 higher.
  Resolve<BoostersProfile>().AddBooster(Hint, 2, "test");
  const int granted = Boosters();
  const Task<Result> claim = Popups().ShowClaimRewardsPopup({{Hint, 2}}, /*isInApp=*/true);
  Drive("until ContinueButtonPopup/Continue 10");
  EXPECT_TRUE(IsActive(PopupType::ClaimRewards));
  Drive("ui\nexpect nodes has {\"text\": \"New boosters!\"}\ntap ContinueButtonPopup/Continue");
  ASSERT_TRUE(RunUntil([&] { return claim.IsCompleted(); }, 10));
  EXPECT_FALSE(IsActive(PopupType::ClaimRewards));
  EXPECT_EQ(Boosters(), granted);
}

TEST_F(ChestPopupTest, AClaimCollectsItselfWhileABuildingGoesUpAndWaitsForTheChestOfTheArea) {
  auto& view = Resolve<LocationViewStateInfo>();
  // The claim is asked for during the chest, so its task has to wait before any panel is shown.
  // Stepping on to ConstructionStarted shows that leaving the state ChestStarted is not enough to
  // release it.
  view.SetState(LocationViewState::ChestStarted);
  const Task<Result> claim = Popups().ShowClaimRewardsPopup({{Shuffle, 1}}, /*isInApp=*/false);
  Drive("wait 1");
  EXPECT_FALSE(Shown<ClaimRewardsPopup>()) << "no claim opens during the area's chest";
  view.SetState(LocationViewState::ConstructionStarted);
  Drive("wait 1");
  EXPECT_FALSE(Shown<ClaimRewardsPopup>()) << "only the chest's end lets it open";
  view.SetState(LocationViewState::ChestFinished);
  Drive("until ContinueButtonPopup/Continue 10");

  // The rewards stand and Continue is on offer at this point, so the change of state alone has to
  // collect them.
  view.SetState(LocationViewState::ConstructionStarted);
  ASSERT_TRUE(RunUntil([&] { return claim.IsCompleted(); }, 10)) << "a construction collects it without a tap";
  view.SetState(LocationViewState::ConstructionFinished);

  const Task<Result> during = Popups().ShowClaimRewardsPopup({{Shuffle, 1}}, /*isInApp=*/false);
  // Waits only until the popup exists and not for its buttons, so the cutscene can start while the
  // rewards are still arriving. A claim that has already completed is accepted too.
  ASSERT_TRUE(RunUntil([&] { return during.IsCompleted() || Shown<ClaimRewardsPopup>(); }, 10));
  view.SetState(LocationViewState::CutsceneStarted);
  EXPECT_TRUE(RunUntil([&] { return during.IsCompleted(); }, 10)) << "as soon as its rewards stand, it goes";
}

TEST_F(ChestPopupTest, ClosingTheClaimsPassesOverAnotherKindAndWaitsForOneThatIsHiding) {
  // An older entry of the claims' kind that is no claim of rewards, as a claim of cards would be.
  const Ref<AlertPopup> stranger = Resolve<Core::IPanelOf<AlertPopup>>(PopupsKeys::Alert).LoadPanel().Result();
  // This entry is registered before both claims and stays through both closings. It shares their
  // PopupType but its panel is an AlertPopup, so the type alone does not tell which entries to
  // close, and waiting for this one would never end.
  const Disposable strangerEntry = Popups().RegisterPopup(PopupType::ClaimRewards, *stranger);

  const Task<Result> claim = Popups().ShowClaimRewardsPopup({{Hint, 1}}, /*isInApp=*/false);
  Drive("until ContinueButtonPopup/Continue 10");
  const Task<> closing = Popups().CloseClaimRewardsPopups();
  ASSERT_TRUE(RunUntil([&] { return claim.IsCompleted(); }, 10));
  EXPECT_TRUE(RunUntil([&] { return closing.IsCompleted(); }, 2)) << "a claim of another kind is left to its player";

  const Task<Result> second = Popups().ShowClaimRewardsPopup({{Hint, 1}}, /*isInApp=*/false);
  Drive("until ContinueButtonPopup/Continue 10\ntap ContinueButtonPopup/Continue");
  // Hiding lasts only for a while, so it is polled. The popup is tested first because Shown gives
  // an empty Ref when no panel matches.
  ASSERT_TRUE(RunUntil([&] {
    const Ref<ClaimRewardsPopup> popup = Shown<ClaimRewardsPopup>();
    return popup && popup->State().Value() == Core::PanelState::Hiding;
  }));
  // The claim is leaving after its own tap, so there is nothing left to close, yet the closing
  // must not complete before the claim has gone. Otherwise a caller would go on with the popup
  // still on screen.
  const Task<> whileHiding = Popups().CloseClaimRewardsPopups();
  EXPECT_FALSE(whileHiding.IsCompleted()) << "it looks again once the hiding claim has gone";
  ASSERT_TRUE(RunUntil([&] { return whileHiding.IsCompleted(); }, 5));
  EXPECT_TRUE(second.IsCompleted());
}

TEST_F(ChestPopupTest, TheButtonsStartHiddenFadeInToTheirColourAndAnswerOnce) {
  const Ref<ContinueButtonPopup> buttons =
      Resolve<Core::IPanelOf<ContinueButtonPopup>>("ContinueButton").LoadPanel().Result();
  Node& claim = *buttons->GetNode().Find("Claim");
  Node& next = *buttons->GetNode().Find("Continue");
  // Read before Show, because the label's alpha is 0 while the buttons wait hidden and the
  // template's colour could no longer be read from it.
  const Color authored = next.Find("Label")->RequireComponent<Text>().Tint;
  buttons->Show();
  Drive("wait 0.5");
  EXPECT_FALSE(claim.IsActiveSelf());
  EXPECT_FALSE(next.IsActiveSelf());
  EXPECT_EQ(next.Find("Label")->RequireComponent<Text>().Tint.A, 0);

  int continued = 0;
  const Disposable counting = buttons->ContinueClicked().Subscribe([&] { ++continued; });
  const Task<> shown = buttons->ShowContinueButton();
  ASSERT_TRUE(RunUntil([&] { return shown.IsCompleted(); }, 5));
  EXPECT_EQ(next.Find("Label")->RequireComponent<Text>().Tint, authored);
  EXPECT_FALSE(claim.IsActiveSelf());
  // The second tap follows shortly after the first and must not be reported, as whoever listens
  // would otherwise go on twice.
  Drive("tap ContinueButtonPopup/Continue\nwait 0.1\ntap ContinueButtonPopup/Continue");
  EXPECT_EQ(continued, 1);
}

TEST_F(ChestPopupTest, TheHeaderOfAClaimSaysWhatKindOfGrantItIs) {
  // One row for each header: what is granted, how it was granted and the text expected.
  struct Case {
    std::vector<BonusRewardData> Rewards;
    bool IsInApp, IsPass;
    const char* Header;
  };
  // A pass decides first: NoAds alone still reads "Pass rewards" there, and IsInApp is not handed
  // on for that row. Otherwise NoAds has its own header only when it is the sole reward. Next to a
  // hint the in-app header is used, and a hint that is not in-app gets the general one.
  for (const Case& test : std::initializer_list<Case>{{{{NoAds, 1}}, false, false, "No more ads!"},
                                                      {{{NoAds, 1}}, true, true, "Pass rewards"},
                                                      {{{Hint, 1}, {NoAds, 1}}, true, false, "New boosters!"},
                                                      {{{Hint, 1}}, false, false, "Your rewards"}}) {
    const Task<Result> claim = test.IsPass ? Popups().ShowClaimZovavodPassRewardsPopup(test.Rewards)
                                           : Popups().ShowClaimRewardsPopup(test.Rewards, test.IsInApp);
    Drive("until ContinueButtonPopup/Continue 10");
    // Doubled braces come out of fmt as single ones, so the script receives a plain JSON object
    // holding the header.
    Drive(fmt::format("ui\nexpect nodes has {{\"text\": \"{}\"}}", test.Header));
    // A lone NoAds shows no amount, since having it once or not at all is the only difference it
    // makes.
    if (test.Rewards.size() == 1 && test.Rewards[0].Type == NoAds) Drive("ui\nexpect nodes lacks {\"text\": \"x1\"}");
    Drive("tap ContinueButtonPopup/Continue");
    ASSERT_TRUE(RunUntil([&] { return claim.IsCompleted(); }, 10)) << test.Header;
  }
}

TEST_F(ChestPopupTest, AColouredChestWearsItsColourAndShowsItsCardsAsCards) {
  const Task<Result> chest = Popups().ShowColoredChestPopup(BelowTheScreen(), ChestColor::Red, {{Hint, 1}, Cards(2)},
                                                            {}, ChestAnimationPlacement::ProgressBarStageFinished);
  Drive("until ColoredChestPopup/Open 5");
  const Ref<ColoredChestPopup> popup = Shown<ColoredChestPopup>();
  ASSERT_TRUE(popup);
  // The colour can be read from the address of the sprite: Red gives the bottom part the one that
  // ends in #2.
  EXPECT_EQ(popup->GetNode().Find("Chest/Body/BottomPart")->RequireComponent<Image>().SpriteAddress(),
            "sprites/chests/bottom#2");
  Drive("tap ColoredChestPopup/Open\nuntil ContinueButtonPopup/Claim 10\ntap ContinueButtonPopup/Claim");
  Drive("until ContinueButtonPopup/Continue 20\nui\nexpect nodes counts 1 {\"text\": \"New\"}");
  Drive("tap ContinueButtonPopup/Continue");
  EXPECT_TRUE(RunUntil([&] { return chest.IsCompleted(); }, 20));
}

TEST_F(ChestPopupTest, TheComebackGiftIsAClaimWhoseWelcomeFadesInAndWhoseShowsAreEachReported) {
  // The gift is shown twice, so that the welcome is seen to start hidden again the second time and
  // the number of events to grow with each show, 1 and then 2.
  for (int show = 1; show <= 2; ++show) {
    const Task<Result> claim = Popups().ShowClaimComebackRewardsPopup({{Hint, 1}});
    ASSERT_TRUE(RunUntil([&] { return bool(Shown<ClaimComebackRewardsPanel>()); }, 5));
    const Ref<ClaimComebackRewardsPanel> panel = Shown<ClaimComebackRewardsPanel>();
    const Text& welcome = panel->GetNode().Find("Content/Subtitle")->RequireComponent<Text>();
    // The alpha has to be read as soon as the panel is Showing, while the fade has hardly begun.
    // The wait of 1.1 below leaves a small margin over the fade's one second.
    ASSERT_TRUE(RunUntil([&] { return panel->State().Value() == Core::PanelState::Showing; }, 5));
    EXPECT_LT(welcome.Tint.A, 0.1f) << "the welcome starts unseen";
    Drive("wait 1.1");
    EXPECT_EQ(welcome.Tint.A, 1) << "and reaches the template's colour a second later";
    EXPECT_TRUE(IsActive(PopupType::ClaimRewards));
    EXPECT_FALSE(IsActive(PopupType::ClaimComebackRewards));

    Drive("until ContinueButtonPopup/Continue 10\ntap ContinueButtonPopup/Continue");
    ASSERT_TRUE(RunUntil([&] { return claim.IsCompleted(); }, 10));
    // Each also matches an empty list, so it is the count on the next line that proves an event
    // was sent.
    EXPECT_THAT(Events("comeback_gift_claimed"), testing::Each(Json{{"source", "icon"}}));
    EXPECT_EQ(Events("comeback_gift_claimed").size(), size_t(show));
  }
}

/// In a level, where a payout's boosters are claimed too.
class LevelClaimTest : public LevelTest {};

TEST_F(LevelClaimTest, ALevelClaimsRewardsAndSendsThemToTheirButtons) {
  OpenSixPairs();
  Drive("until Pause");
  auto& targets = Resolve<UiPointerTargets>();
  const RectTransform* hintButton = targets.GetTargetPoint(UiPointerTargets::GetBonusTargetType(Hint));
  ASSERT_NE(hintButton, nullptr);
  const Task<Result> claim = Resolve<PopupsController>().ShowClaimRewardsPopup({{Hint, 1}}, /*isInApp=*/true);
  Drive("until ContinueButtonPopup/Continue 10\ntap ContinueButtonPopup/Continue");
  // The reward's view goes away with the popup, so its position is noted at every poll, and what
  // remains is the last place it was seen before the claim completed.
  std::optional<Vec3> last;
  ASSERT_TRUE(RunUntil([&] {
    for (const Ref<Core::Panel>& panel : Resolve<Core::PanelHelper>().Panels()) {
      if (auto* popup = dynamic_cast<ClaimRewardsPopup*>(panel.Get())) {
        for (RewardView* view : popup->GetNode().GetComponentsInChildren<RewardView>())
          last = view->GetNode().Position();
      }
    }
    return claim.IsCompleted();
  }));
  ASSERT_TRUE(last);
  // Corners 0 and 3 lie one button's width apart. A tenth of that is the tolerance, so the check
  // scales with the button and not with the screen's units.
  const auto corners = hintButton->WorldCorners();
  const float width = glm::distance(corners[0], corners[3]);
  // The converter turns the button into the point that rewards fly to. Depth is left out of the
  // comparison, which uses only x and y.
  const Vec3 target = targets.GetPositionConverter(UiPointerTargetType::HintButton)(*hintButton);
  EXPECT_LT(glm::distance(Vec2(*last), Vec2(target)), width / 10) << "the hint flew to its button";
}

}  // namespace
}  // namespace Kelvane::Zovavod
