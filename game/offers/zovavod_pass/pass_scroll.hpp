#pragma once

#include <string>

#include "core/battle_pass/panel/scroll_view.hpp"
#include "engine/ui/controls/recycling_list.hpp"

namespace Kelvane::Core {
class AudioService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AppliedRewardsProvider;
class ZovavodPassChestHandler;

/// A stage row of the game's pass list: a cell of the recycling list, with a marker on the stage in progress that
/// pops in and out while the progress fills the rows.
class ZovavodPassScrollItem final : public Core::BattlePassScrollItem {
 public:
  static void Describe(Type<ZovavodPassScrollItem>& type);

  void SetProgress(float progressValue) override;
  Task<> SetProgressPreprocess() override;
  Task<> SetProgressPostprocess() override;
  void OnStateUpdate() override;
  /// The reward views' provider, handed on once.
  void SetDependencies(AppliedRewardsProvider& rewardsProvider);
  /// Before the list reuses the row for another stage.
  void PrepareToReuse();

  int DataIndex = -1;

 private:
  Ref<Slider> _markerSlider;
  Ref<Node> _markerObj;
  std::string _cellIdentifier = "default";
  bool _isDependenciesWasSet = false;
};

/// The first row of the game's pass list, above the stages.
class ZovavodPassScrollInfoItem final : public Component {
 public:
  static void Describe(Type<ZovavodPassScrollInfoItem>& type);

 private:
  std::string _cellIdentifier = "info";
};

/// The game's pass list: an info row and then a row for each stage, of which only those on screen exist. It scrolls to
/// a stage by code, plays the taps' sounds and shows a chest of event modes as the item it pays.
class ZovavodPassScrollView final : public Core::BaseBattlePassScrollView, public IRecyclingListSource {
 public:
  static void Describe(Type<ZovavodPassScrollView>& type);
  void Construct(Core::AudioService& audioService, AppliedRewardsProvider& rewardsProvider, Container& container);

  Task<> ScrollTo(int stageIndex, float time) override;
  Core::BattlePassScrollItem* GetItem(int stageIndex) override;

  int CellCount() override { return static_cast<int>(Stages().size()) + 1; }
  float CellSize(int dataIndex) override { return dataIndex == 0 ? _infoCellHeight : _defaultCellHeight; }
  Node& CellView(RecyclingList& list, int dataIndex) override;

  RecyclingList* Scroller() const { return _scroller.Get(); }
  void Update() override;

 protected:
  void OnInitialize() override;
  void OnCleanup() override;

 private:
  Core::BattlePassStageReward GetFilteredProduct(const Core::BattlePassStageReward& reward) const;
  void PlayClickSound(bool isPaid, int stageIndex, bool isInfo);
  float MeasureHeight(const std::string& address);

  Ref<RecyclingList> _scroller;
  std::string _scrollInfoItemTemplate;
  std::string _tapSound;
  std::string _claimSound;

  Core::AudioService* _audioService = nullptr;
  AppliedRewardsProvider* _rewardsProvider = nullptr;
  Container* _container = nullptr;
  float _defaultCellHeight = 0;
  float _infoCellHeight = 0;
  float _lastPosition = 0;
  DisposableSet _subscriptions;
};

}  // namespace Kelvane::Zovavod
