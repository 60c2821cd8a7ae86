#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/battle_pass/panel/battle_pass_panel.hpp"
#include "core/battle_pass/panel/tutorial_view.hpp"
#include "core/panels/panel.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane::Core {
class AudioService;
class ICampaignRunner;
}  // namespace Kelvane::Core

namespace Kelvane::Collections {
class CollectionsPurchaseHandler;
}  // namespace Kelvane::Collections

namespace Kelvane::Zovavod {

class ZovavodPassChestHandler;
class PopupsController;
class RawImageTileToHeightMatcher;
class TutorialPointer;
class ZovavodPassConfig;

/// The game's season pass panel: a chest of event modes pays and explains the mode it picks, the cards of a claim
/// come from its rise alone, campaign faults show the error popup, and a close by its button asks the spot
/// "battle_pass_closed" on every opening but the one that taught the first claim.
class ZovavodPassPanel final : public Core::BattlePassPanel {
 public:
  static constexpr const char* ClosedSpot = "battle_pass_closed";

  static void Describe(Type<ZovavodPassPanel>& type);
  void Construct(PopupsController& popupsController, Core::ICampaignRunner& campaigns, Core::ILocalizer& localizer,
                 Collections::CollectionsPurchaseHandler& collectionsPurchase, Container& container);

  void HideByCloseButton() override;
  void SetNoInternetState() override;
  void SetErrorState() override;
  std::vector<Core::BattlePassStageRewardItem> GetStageRewards(const Core::BattlePassStageReward& stageReward) override;
  void ElementInfoClicked(bool isPaid, int level) override;

 protected:
  void Initialize() override;
  void DeInitialize() override;

 private:
  const ZovavodPassChestHandler* ChestRule() const;

  std::string _tooltipModesKey = "zovavod.pass.bubble.text";
  Ref<RawImageTileToHeightMatcher> _scrollBackgroundSizeMatcher;

  PopupsController* _popupsController = nullptr;
  Core::ICampaignRunner* _campaigns = nullptr;
  Core::ILocalizer* _localizer = nullptr;
  Collections::CollectionsPurchaseHandler* _collectionsPurchase = nullptr;
  Container* _container = nullptr;
  bool _isTutorialShowedAtOpen = false;
  std::optional<Disposable> _cardsLock;
};

/// The game's tutorial overlay: the farm's animated pointer at the target, and a tap sound.
class ZovavodPassTutorialView final : public Core::BattlePassTutorialView {
 public:
  static void Describe(Type<ZovavodPassTutorialView>& type);
  void Construct(Core::AudioService& audioService) { _audioService = &audioService; }

  void ShowHand(RectTransform& rectForHand) override;
  Task<> WaitForClick() override;
  void Hide() override;

 private:
  Ref<TutorialPointer> _tutorialPointer;
  std::string _tapSound;
  Core::AudioService* _audioService = nullptr;
};

/// One element of the pass info panel, popped in in its turn with its sound.
struct ZovavodPassInfoAppear {
  static void Describe(Type<ZovavodPassInfoAppear>& type);

  Ref<Node> ObjectToAppear;
  std::string ClipToPlay;
};

/// The game's pass info panel: its elements pop in one by one, and it cannot be closed before they all have.
class ZovavodPassInfo final : public Core::Panel {
 public:
  static void Describe(Type<ZovavodPassInfo>& type);
  void Construct(ZovavodPassConfig& config, Core::AudioService& audioService) {
    _zovavodPassConfig = &config;
    _audioService = &audioService;
  }

  bool IsAppearing() const { return _appearing; }

 protected:
  void Initialize() override;

 private:
  Task<> Appear();

  std::vector<ZovavodPassInfoAppear> _appearElements;
  ZovavodPassConfig* _zovavodPassConfig = nullptr;
  Core::AudioService* _audioService = nullptr;
  bool _appearing = false;
};

}  // namespace Kelvane::Zovavod
