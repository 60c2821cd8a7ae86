/*
 * Plays the claim popup of a set from its opening to the tap that ends it. Open asks the
 * controller for the popup, keeps the task it returns, and looks up the card and reward animations
 * below the popup's node, so it has to run before a test reads any of them. The tests then move
 * time on with Drive and compare the live nodes with the targets stored in the spawned items. The
 * task completes after Claim has been tapped.
 */
#include <optional>

#include <fmt/format.h>

#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/inspection.hpp"
#include "game/meta/collections/popups/collection_animation.hpp"
#include "game/popups/claim/reward_animation.hpp"
#include "game/popups/popups_controller.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using Result = PopupResult<PopupsController::PlainResult>;

/// On the farm of a player who has had the welcome to collections, with the shipped sets and their art.
class ClaimCollectionRewards : public GameTest {
 protected:
  void SetUp() override {
    // The profile is written before the restart, because the restarted game is the one that has to
    // read it.
    Drive(
        fmt::format("{}\nwrite profiles/CollectionsProgress.json {{\"Version\": \"5.0.0\", \"IsIntroFlowDone\": "
                    "true}}\nrestart --level 30\nuntil-farm 60",
                    FarmTaught));
  }

  void Open(const std::string& set, std::vector<BonusRewardData> rewards) {
    _result.emplace(Resolve<PopupsController>().ShowClaimCollectionRewardsPopup(set, std::move(rewards)));
    Drive("until ClaimCollectionRewardsPopup 10");
    Node* popup = Inspection::FindVisible("ClaimCollectionRewardsPopup");
    // The ASSERT macros return from the function they stand in, which is why Open returns void.
    ASSERT_NE(popup, nullptr);
    _cards = popup->GetComponentInChildren<CollectionAnimation>();
    _rewards = popup->GetComponentInChildren<RewardAnimationController>();
    ASSERT_TRUE(_cards && _rewards);
  }
  bool AnyRewardShown() const {
    for (const RewardItemData& reward : _rewards->SpawnedRewards())
      if (reward.View && reward.View->GetNode().IsActive()) return true;
    return false;
  }
  static float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }

  std::optional<Task<Result>> _result;
  Ref<CollectionAnimation> _cards;
  Ref<RewardAnimationController> _rewards;
};

TEST_F(ClaimCollectionRewards, TheFirstCardGrowsAloneThenTheRewardsComeAndClaimEndsThePopup) {
  Open("farmland", {{BonusType::Hint, 2}, {BonusType::NoAds, 1}});
  ASSERT_EQ(_cards->SpawnedCards().size(), 9U);
  Node& first = _cards->SpawnedCards()[0].View->GetNode();
  // Steps of about one frame at 60 a second, at most 120 of them or 2 seconds, until the first
  // card's scale leaves zero.
  for (int frame = 0; frame < 120 && first.LocalScale().x == 0; ++frame) Drive("wait 0.0167");
  // The targets as the shown popup has them.
  const std::vector<CollectionCardItemData> cards = _cards->SpawnedCards();
  // Until the first card has grown, nothing else has come.
  for (int frame = 0; frame < 300 && Distance(first.LocalScale(), cards[0].ShowScale) > 1e-3f; ++frame) {
    EXPECT_FALSE(AnyRewardShown()) << frame;
    EXPECT_EQ(cards[1].View->GetNode().LocalScale(), Vec3(0)) << frame;
    EXPECT_LT(Distance(cards[8].View->GetNode().Position(), cards[0].ShowPosition), 1e-3f) << "all start on one point";
    Drive("wait 0.0167");
  }
  Drive("wait 0.2");
  EXPECT_TRUE(AnyRewardShown());
  EXPECT_EQ(Drive("visible ContinueButtonPopup/Claim")["visible"], false) << "the rewards are still coming";

  Drive("until ContinueButtonPopup/Claim 10\nwait 0.5");
  for (const CollectionCardItemData& card : cards)
    EXPECT_LT(Distance(card.View->GetNode().Position(), card.ShowPosition), 1) << "each card on its own point";
  // The last card stands on the right of the fan, beside the first, not on it.
  EXPECT_GT(Inspection::BoundsOf(cards[8].View->GetNode()).Center().x,
            Inspection::BoundsOf(cards[0].View->GetNode()).Max.x);
  // Index 1 is the NoAds reward, the second one handed to Open; its amount of 1 must not be
  // printed.
  const Text* noAds = _rewards->SpawnedRewards()[1].View->GetNode().GetComponentInChildren<Text>();
  ASSERT_NE(noAds, nullptr);
  EXPECT_EQ(noAds->GetText(), "") << "no-ads shows no number";

  Drive("tap ContinueButtonPopup/Claim\nwait 3");
  ASSERT_TRUE(_result->IsCompleted());
  EXPECT_EQ(_result->Result().Result, PopupsController::PlainResult::Close);
  EXPECT_EQ(Drive("visible ClaimCollectionRewardsPopup")["visible"], false);
}

TEST_F(ClaimCollectionRewards, ASetWithoutCardsShowsItsRewardsAndItsClaimAtOnce) {
  // An id that no set has leaves the card list empty, yet the popup opens and its task still ends
  // through Claim.
  Open("no_such_set", {{BonusType::Hint, 1}});
  EXPECT_TRUE(_cards->SpawnedCards().empty());
  Drive("until ContinueButtonPopup/Claim 5\ntap ContinueButtonPopup/Claim\nwait 3");
  EXPECT_TRUE(_result->IsCompleted());
}

/// The same popup with card points for three cards only.
class ClaimCollectionRewardsOnThreePoints : public ClaimCollectionRewards {
 protected:
  // Takes the shipped popup description, cuts its card points after the third and provides the
  // result under the same path. This comes before the base SetUp, whose restart brings up the game
  // that will load it.
  void SetUp() override {
    Json popup = Drive("asset templates/meta/collections/claim_collection_rewards.json")["document"];
    for (Json& child : popup["children"]) {
      if (child.value("name", "") != "Cards") continue;
      Json& list = child["components"]["CollectionAnimation"]["_cardsPoints"];
      // Needs at least three points in the list, since begin() + 3 must not pass its end.
      list.erase(list.begin() + 3, list.end());
    }
    Provide("templates/meta/collections/claim_collection_rewards.json", popup.dump());
    ClaimCollectionRewards::SetUp();
  }
};

TEST_F(ClaimCollectionRewardsOnThreePoints, CardsBeyondThePointsShareTheLastOne) {
  Open("farmland", {{BonusType::Hint, 1}});
  const std::vector<CollectionCardItemData> cards = _cards->SpawnedCards();
  ASSERT_EQ(cards.size(), 9U);
  // Cards 3 to 8 have no point of their own and must land on that of card 2.
  for (size_t index = 3; index < cards.size(); ++index)
    EXPECT_EQ(cards[index].ShowPosition, cards[2].ShowPosition) << index;
  EXPECT_NE(cards[2].ShowPosition, cards[1].ShowPosition);
  Drive("until ContinueButtonPopup/Claim 10\ntap ContinueButtonPopup/Claim\nwait 3");
  EXPECT_TRUE(_result->IsCompleted());
}

}  // namespace
}  // namespace Kelvane::Zovavod
