/*
 * Runs purchases through the game's own handling and checks how their rewards are claimed, which
 * follow-up spots they ask and what is counted. The fixture puts a scripted campaign runner and a
 * crash key recorder in place of the game's own, and its helpers build a purchase, script a spot
 * to pay it and close one popup. Each test drives the game into a level first and scripts a spot
 * before requesting it, since the script decides what the request meets. A request through the
 * wrapper stays open while popups wait, so tests tap them and then look at the task.
 */
#include <nlohmann/json.hpp>

#include "core/marketing/purchase_handler.hpp"
#include "core/profile/common_profile.hpp"
#include "core/services/service.hpp"
#include "engine/async/waits.hpp"
#include "game/campaigns/endless_purchases_handler.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/scripted_campaigns.hpp"

namespace Kelvane::Zovavod {
namespace {

using Core::CampaignResult;
using Core::ProductSource;
using testing::ElementsAre;

/// Keeps the crash keys that the game sets.
struct CrashKeys final : Core::ICrashHandler {
  void HandleException(const std::exception_ptr&, const std::string&) override {}
  // A later value replaces the earlier one under the same key, so a test sees the latest call and
  // has to read it before making another.
  void SetCustomKey(const std::string& key, const std::string& value) override { Keys[key] = value; }
  std::map<std::string, std::string> Keys;
};

/// The game in a level, its campaigns scripted by the test and paid through the game's own purchase handling.
class RewardClaimsTest : public GameTest {
 protected:
  RewardClaimsTest() {
    Replace<Core::ICampaignRunner>(_campaigns);
    Replace<Core::ICrashHandler>(_crashKeys);
  }

  // The campaign's name is derived from the product, so "gift" comes from "gift_campaign". The
  // product is copied because it is used twice, while placement and payouts are moved into the
  // result.
  static Core::PurchaseInfo Purchase(ProductSource source, std::string placement, std::string product,
                                     std::vector<Core::PayoutDef> payouts) {
    auto campaign = std::make_shared<Tovrik::RewardedVideoCampaign>();
    campaign->Name = product + "_campaign";
    campaign->Type = Tovrik::CampaignType::RewardedVideo;
    return {Tovrik::ProductType::Consumable,
            source,
            product,
            "",
            0,
            "USD",
            std::move(placement),
            "",
            campaign,
            std::move(payouts),
            std::nullopt};
  }

  /// A campaign at the spot that grants the purchase and then ends `Applied`.
  void Pays(const std::string& spot, Core::PurchaseInfo purchase) {
    // The purchase is captured by value because the script runs after this method has returned. It
    // is applied before the result is handed back, so the reward is already there when the
    // campaign ends.
    _campaigns.Script(spot, [this, purchase] {
      Resolve<Core::PurchaseHandler>().ApplyPurchase(purchase);
      return FromResult(CampaignResult::Applied);
    });
  }

  PurchasesRewardClaimer& Claimer() { return Resolve<PurchasesRewardClaimer>(); }
  TovrikServiceWrapper& Wrapper() { return Resolve<TovrikServiceWrapper>(); }

  /// Closes the claim popup that is up.
  void Claim() { Drive("until ContinueButtonPopup/Continue 10\ntap ContinueButtonPopup/Continue\nwait 1"); }

  Core::ScriptedCampaigns _campaigns;
  CrashKeys _crashKeys;
};

TEST_F(RewardClaimsTest, AFollowUpThatPaysIsClaimedInTheSamePassAndTheRequestReturnsAfterBoth) {
  Drive("until-level");
  Pays("video", Purchase(ProductSource::RewardedVideo, "video", "hint_video", {{"hint", 1}}));
  Pays("reward_received", Purchase(ProductSource::Bonus, "reward_received", "gift", {{"shuffle", 2}}));
  int finished = 0;
  // Subscribed before the request, so that no finish is missed.
  const Disposable counting = Claimer().ClaimFinished().Subscribe([&finished] { ++finished; });

  const Task<CampaignResult> request = Wrapper().RequestCampaign("video");
  Claim();
  EXPECT_FALSE(request.IsCompleted()) << "the follow-up's reward is still to claim";
  Claim();
  // The second claim closes the gift's popup, and with nothing left to claim the request ends with
  // the first campaign's result.
  ASSERT_TRUE(request.IsCompleted());
  EXPECT_EQ(request.Result(), CampaignResult::Applied);
  // Two popups were claimed but the pass finished once, after the last of them.
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Claimer().AwaitCompletion().IsCompleted());

  // The follow-up is told where the reward came from: the spot "video" and the type of the
  // campaign that paid.
  const Core::SpotParameters& asked = _campaigns.LastParameters["reward_received"];
  EXPECT_EQ(std::get<std::string>(asked.at("source")), "video");
  EXPECT_EQ(std::get<std::string>(asked.at("campaign_type")), "RewardedVideo");
  // A reward from the follow-up spot itself asks nothing further.
  EXPECT_EQ(std::ranges::count(_campaigns.Asked, "reward_received"), 1);
}

// The first purchase raises the counter to 1 and asks purchase_made, which pays pack2. That raises
// it to 2 and asks second_purchase_made, which has no script here, so two claims are enough to end
// the request.
TEST_F(RewardClaimsTest, PurchasesAskPurchaseMadeAndThenSecondPurchaseMadeWithTheirCount) {
  Drive("until-level");
  Pays("store", Purchase(ProductSource::InApp, "store", "pack", {{"hint", 3}}));
  Pays("purchase_made", Purchase(ProductSource::InApp, "purchase_made", "pack2", {{"lamp", 1}}));
  const Task<CampaignResult> request = Wrapper().RequestCampaign("store");
  Claim();
  Claim();
  ASSERT_TRUE(request.IsCompleted());
  // Still 1 although the counter has reached 2: a second request at this spot would have
  // overwritten the kept parameters.
  EXPECT_EQ(std::get<int>(_campaigns.LastParameters["purchase_made"].at("purchaseNumber")), 1);
  EXPECT_EQ(std::get<int>(_campaigns.LastParameters["second_purchase_made"].at("purchaseNumber")), 2);
  EXPECT_EQ(Resolve<Core::CommonProfile>().PurchasesCounter.Value(), 2);
}

TEST_F(RewardClaimsTest, AnEndlessOffersStorePurchaseAsksItsFollowUpOnceWhenItsPanelCloses) {
  Drive("until-level");
  // One campaign object is shared by the three purchases below, which makes them parts of the same
  // chain.
  auto chain = std::make_shared<Tovrik::MixedCampaign>();
  chain->Name = "trail";
  chain->Screen.ScreenId = "endless_promo_chain_offers";
  auto& endless = Resolve<EndlessPurchasesHandler>();
  for (const ProductSource source : {ProductSource::RewardedVideo, ProductSource::Bonus}) {
    Core::PurchaseInfo free = Purchase(source, "mainLto4", "gift", {{"hint", 1}});
    // Takes the place of the rewarded video campaign that the helper made, so the purchase belongs
    // to the chain.
    free.Campaign = chain;
    Resolve<Core::PurchaseHandler>().ApplyPurchase(free);
  }
  EXPECT_FALSE(endless.HasPendingPurchase()) << "only store purchases wait for the panel";

  Core::PurchaseInfo bought = Purchase(ProductSource::InApp, "mainLto4", "pack", {{"hint", 1}});
  bought.Campaign = chain;
  Resolve<Core::PurchaseHandler>().ApplyPurchase(bought);
  Drive("wait 1");
  // Looked up with contains, because indexing would insert an entry for a spot that was not asked.
  EXPECT_FALSE(_campaigns.LastParameters.contains("purchase_made")) << "the chain is still open";

  std::vector<std::string> named;
  // Called twice on purpose: the first call names the spot and uses up the pending purchase, so
  // the second has nothing to name.
  endless.TryCallFinishedCampaign([&named](std::string spot) { named.push_back(std::move(spot)); });
  endless.TryCallFinishedCampaign([&named](std::string spot) { named.push_back(std::move(spot)); });
  Drive("wait 1");
  EXPECT_THAT(named, ElementsAre("purchase_made"));
  EXPECT_EQ(std::ranges::count(_campaigns.Asked, "purchase_made"), 1);
  // The follow-up carries the store purchase's product, not the "gift" of the free steps before
  // it.
  EXPECT_EQ(std::get<std::string>(_campaigns.LastParameters["purchase_made"].at("product")), "pack");
}

TEST_F(RewardClaimsTest, ASkipArmedForADeclinedVideoDoesNotSwallowTheNextRewardsPopup) {
  Drive("until-level");
  _campaigns.Script("video", CampaignResult::Declined);
  // Armed before the request, as the skip has to be waiting when the campaign's result arrives.
  Claimer().SkipSuccessPopupOnce();
  const Task<CampaignResult> declined = Wrapper().RequestCampaign("video");
  Drive("wait 0.1");
  EXPECT_EQ(declined.Result(), CampaignResult::Declined);
  // The declined campaign had no popup to skip, yet its end disarms the skip. Left armed, it would
  // take the popup of the gift paid next.
  EXPECT_FALSE(Claimer().SkipsNextPopup());

  std::vector<std::string> skipped;
  const Disposable watching = Claimer().ClaimPopupSkipped().Subscribe(
      [&skipped](const Core::PurchaseInfo& info) { skipped.push_back(info.ProductId); });
  Pays("gift", Purchase(ProductSource::Bonus, "gift", "gift", {{"hint", 1}}));
  const Task<CampaignResult> paid = Wrapper().RequestCampaign("gift");
  // Waits for a real popup to tap, so a swallowed one would already show up here.
  Claim();
  EXPECT_TRUE(paid.IsCompleted());
  EXPECT_TRUE(skipped.empty());

  // Armed for a video that pays, the skip takes that one popup.
  Claimer().SkipSuccessPopupOnce();
  Pays("video", Purchase(ProductSource::RewardedVideo, "video", "hint_video", {{"hint", 1}}));
  const Task<CampaignResult> watched = Wrapper().RequestCampaign("video");
  // No claim this time: the request has to end by itself, and the skipped popup is reported with
  // its product.
  Drive("wait 0.5");
  EXPECT_TRUE(watched.IsCompleted());
  EXPECT_THAT(skipped, ElementsAre("hint_video"));
}

// Both spots pay the same product and payout, so the place where the video was watched is all that
// can make the count differ.
TEST_F(RewardClaimsTest, OnlyRevivesWatchedAtTheRevivePromoCountAgainstTheFreeOnes) {
  Drive("until-level");
  BoostersProfile& boosters = Resolve<BoostersProfile>();
  const int used = boosters.GetRewardReviveUsed();
  // Held until the test ends, so neither paid request needs a tap.
  const Disposable silent = Claimer().DisableSuccessPopup();
  Pays("revivePromoClosed", Purchase(ProductSource::RewardedVideo, "revivePromoClosed", "revive", {{"revive", 1}}));
  Pays("lose_screen_revive", Purchase(ProductSource::RewardedVideo, "lose_screen_revive", "revive", {{"revive", 1}}));
  const Task<CampaignResult> promo = Wrapper().RequestCampaign("revivePromoClosed");
  const Task<CampaignResult> lose = Wrapper().RequestCampaign("lose_screen_revive");
  Drive("wait 0.2");
  EXPECT_TRUE(promo.IsCompleted() && lose.IsCompleted());
  // From 3 used, for example, the two paid revives lead to 4 and not 5.
  EXPECT_EQ(boosters.GetRewardReviveUsed(), used + 1);
  // Without popups there is no after-claim step either.
  EXPECT_EQ(std::ranges::count(_campaigns.Asked, "reward_received"), 0);
}

TEST_F(RewardClaimsTest, EveryCallLeavesItsDescriptionInTheCrashKeys) {
  Drive("until-level");
  // Looks the key up anew at each call, so it gives the description left by the latest wrapper
  // call.
  const auto lastMethod = [this] { return _crashKeys.Keys[std::string(TovrikServiceWrapper::CrashKey)]; };
  (void)Wrapper().CampaignFor("x", {{"a", 1}}, false);
  // Each part ends with a semicolon, a parameter is written as key:value and the flag as a word.
  EXPECT_EQ(lastMethod(), "CampaignFor;x;a:1;False;");
  Wrapper().RequestCampaign("x").Forget();
  // Read without driving the game on, so the description has to be written within the call itself,
  // before the campaign ends.
  EXPECT_EQ(lastMethod(), "RequestCampaign;x;");
  // A spot without a campaign gives no handle, which the wrapper answers with None.
  const Task<CampaignResult> none = Wrapper().RequestCampaign(Wrapper().CampaignFor("nothing_here"));
  // The result is there at once, with no frames driven in between.
  EXPECT_EQ(none.Result(), CampaignResult::None);
  // A campaign without products has none to give.
  EXPECT_EQ(Wrapper().GetProductsDefsFor({.Placement = "x", .Campaign = nullptr, .Parameters = {{"a", 1}}}),
            std::nullopt);
  // The description is left even though the call had nothing to return.
  EXPECT_EQ(lastMethod(), "GetProductsDefsFor;x;a:1;");
}

}  // namespace
}  // namespace Kelvane::Zovavod
