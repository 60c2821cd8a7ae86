#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/battle_pass/panel/product_item.hpp"
#include "core/battle_pass/panel/reward_claimer_view.hpp"
#include "core/battle_pass/panel/tooltip_item.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/scene/node_pool.hpp"
#include "game/offers/chest_icons_container.hpp"
#include "game/popups/claim/reward_view.hpp"

namespace Kelvane {
class Image;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
class BattlePassPanel;
class CommonConfig;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AppliedRewardsProvider;
class PopupsController;
class PurchasesRewardClaimer;

/// The icon and amount label of a pass reward: a bonus with its amount, the trophy of an event mode, or a chest.
/// A currency that is no bonus shows its wallet icon.
std::pair<std::string, int> PassRewardData(const AppliedRewardsProvider* provider, const RewardViewSource* icons,
                                           const Core::CommonConfig* config, const std::string& type, float amount);

/// The game's stage reward: its icon and amount, the looks of a chest and of a chest of event modes, and marks that
/// pop in and out.
class ZovavodPassProductItem final : public Core::BattlePassProductItem {
 public:
  static void Describe(Type<ZovavodPassProductItem>& type);
  void Construct(Core::CommonConfig& config) { _config = &config; }
  void SetDependencies(AppliedRewardsProvider& rewardsProvider) { _rewardsProvider = &rewardsProvider; }

 protected:
  void OnInitialized() override;
  void OnSetState(bool withAnimation) override;
  bool IsInfoShouldBeVisible() const override;

 private:
  void SetBonusRewardView(const std::string& type, float quantity);
  void SetTleRewardView();
  void SetChestRewardView(const std::string& type);
  void SetImage(const std::string& sprite, bool defaultSize);

  Asset<RewardViewSource> _rewardIcons;
  ChestIconsContainer _chestIcons;
  Ref<Image> _rewardImage;
  Ref<Node> _specialViewObject;
  Vec2 _rewardImageDefaultSize{150};
  std::string _itemLabelPrefix = "x";
  AppliedRewardsProvider* _rewardsProvider = nullptr;
  Core::CommonConfig* _config = nullptr;
};

/// The game's reward tooltip, whose icons and amounts come through the game's reward filter.
class ZovavodPassTooltipItem final : public Core::BattlePassTooltipItem {
 public:
  static void Describe(Type<ZovavodPassTooltipItem>& type);
  void Construct(AppliedRewardsProvider& rewardsProvider, Core::CommonConfig& config) {
    _rewardsProvider = &rewardsProvider;
    _config = &config;
  }

 protected:
  Task<std::pair<std::string, float>> GetRewardData(std::string type, float amount) override;

 private:
  Asset<RewardViewSource> _rewardIcons;
  AppliedRewardsProvider* _rewardsProvider = nullptr;
  Core::CommonConfig* _config = nullptr;
};

/// The claimed rewards rise out of the stage reward one after another; a claim of cards alone goes to the card claim
/// popup instead.
class ZovavodPassRewardClaimerView final : public Core::BattlePassRewardClaimerView {
 public:
  static void Describe(Type<ZovavodPassRewardClaimerView>& type);
  void Construct(PurchasesRewardClaimer& rewardClaimer, Core::AudioService& audioService, PopupsController& popups,
                 AppliedRewardsProvider& appliedRewardsProvider, Core::CommonConfig& config);

  void Initialize() override;
  /// The claim's cards, drawn and paid when the panel settles the claim, and kept for its `Claim` to show.
  std::function<void()> PaymentOf(const std::vector<Core::BattlePassStageRewardItem>& rewards) override;
  void Claim(Core::BattlePassProductItem& item, const std::vector<Core::BattlePassStageRewardItem>& rewards) override;

 protected:
  void OnDestroy() override;

 private:
  /// Each reward as its icon and amount.
  Task<> ClaimRewards(Vec3 origin, std::vector<std::pair<std::string, int>> rewards);
  Task<> Animate(int index, Ref<Core::BattlePassRewardItem> view, CancellationToken token);

  Asset<RewardViewSource> _rewardIcons;
  Ref<Node> _contentRoot;
  std::string _rewardItemTemplate;
  std::vector<Vec3> _offsets;
  std::vector<Vec3> _additionalOffsets;
  std::string _claimSound;
  Ref<Core::BattlePassPanel> _battlePassPanel;

  PurchasesRewardClaimer* _rewardClaimer = nullptr;
  Core::AudioService* _audioService = nullptr;
  PopupsController* _popupsController = nullptr;
  AppliedRewardsProvider* _appliedRewardsProvider = nullptr;
  Core::CommonConfig* _config = nullptr;
  std::unique_ptr<NodePool> _rewardsPool;
  /// What the last payment gave, to be shown, and whether it gave cards alone.
  std::vector<BonusRewardData> _paid;
  bool _paidCardsOnly = false;
  std::optional<Disposable> _successPopupOff;
  CancellationSource _cancellationToken;
};

}  // namespace Kelvane::Zovavod
