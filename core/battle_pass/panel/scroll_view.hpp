#pragma once

#include <string>
#include <vector>

#include "core/battle_pass/battle_pass_profile.hpp"
#include "core/battle_pass/panel/product_item.hpp"
#include "core/battle_pass/panel/progress_processor.hpp"
#include "engine/base/disposable.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class ScrollView;
class Slider;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

/// A stage row: reached or not.
enum class BattlePassItemState { NotOpened = 0, Opened = 1 };
void DescribeEnum(Enum<BattlePassItemState>& values);

/// A tap on a stage reward as the list reports it.
struct PassTap {
  bool IsPaid = false;
  int Level = 0;
};

/// One stage of the pass list: its number, its bar and its free and paid rewards.
class BattlePassScrollItem : public Component {
 public:
  static void Describe(Type<BattlePassScrollItem>& type);

  /// Binds the row to a stage; it starts not opened.
  void Initialize(int stageIndex, bool isActive, BattlePassStageReward freeProduct,
                  BattlePassStageReward stagePaidProduct, PassClickEvent onItemClicked, PassClickEvent onInfoClicked);
  void SetItemState(BattlePassItemState state);

  virtual void SetProductState(bool isPaid, BattlePassProductItemState state, bool withAnimation);
  /// Clamped to the bar.
  virtual void SetProgress(float progressValue);
  /// Before and after the progress updater fills the row.
  virtual Task<> SetProgressPreprocess() { co_return; }
  virtual Task<> SetProgressPostprocess() { co_return; }
  virtual void OnInitialize();
  virtual void OnStateUpdate();
  /// Unbinds the row from its stage and its reward views' taps.
  virtual void Terminate();
  virtual void FreeClicked();
  virtual void PaidClicked();
  virtual void FreeInfoClicked();
  virtual void PaidInfoClicked();
  virtual void UpdateView();

  /// Where the reward's rectangle stands in the world: tooltips point there.
  Vec2 GetPosition(bool isPaid) const;
  BattlePassProductItem* Item(bool isPaid) const { return isPaid ? PaidItem.Get() : FreeItem.Get(); }
  float Progress() const;

  Ref<BattlePassProductItem> FreeItem;
  Ref<BattlePassProductItem> PaidItem;
  int Index = 0;
  /// The stage in progress when the row was set up.
  bool IsActive = false;
  BattlePassItemState State = BattlePassItemState::NotOpened;
  BattlePassStageReward FreeProduct;
  BattlePassStageReward PaidProduct;
  PassClickEvent ItemClicked;
  PassClickEvent InfoClicked;

 protected:
  void OnDestroy() override { Terminate(); }

  Ref<Slider> _progressSlider;
  Ref<Text> _levelLabel;
  std::vector<Ref<Node>> _notOpenedObjects;
  std::vector<Ref<Node>> _openedObjects;

 private:
  void InitializeButtons();
  void AddListeners();
  void RemoveListeners() { _listeners.Clear(); }

  DisposableSet _listeners;
};

/// The pass's stages as a list, drawn as the panel last showed them: it decides each row's and each reward's state,
/// reports taps and scrolling, and gives the progress updaters a stage's row.
class BaseBattlePassScrollView : public Component {
 public:
  static void Describe(Type<BaseBattlePassScrollView>& type);

  /// Once per opening, before the progress updaters. Both belong to the pass.
  void Initialize(const std::vector<BattlePassStage>* stages, BattlePassUserInfo* userInfo);

  Observable<PassTap> OnItemClicked() const { return _itemClicked; }
  Observable<PassTap> OnInfoClicked() const { return _infoClicked; }
  /// The list's velocity at every change of its position.
  Observable<Vec2> OnScrollChanged() const { return _scrollChanged; }

  /// Brings the stage into view over that time.
  virtual Task<> ScrollTo(int stageIndex, float time) = 0;
  /// The row of a stage; none when it has no row now.
  virtual BattlePassScrollItem* GetItem(int stageIndex);
  virtual BattlePassProductItemState GetFreeProductState(int stageIndex) const;
  virtual BattlePassProductItemState GetPaidProductState(int stageIndex) const;
  /// Of a reward whose stage has been reached: claimed once it is collected, so that no reward is offered twice.
  BattlePassProductItemState OpenedProductState(int stageIndex, bool isPaid) const;

  const std::vector<BattlePassStage>& Stages() const { return *_stages; }
  BattlePassUserInfo& UserInfo() const { return *_userInfo; }
  const std::vector<Ref<BattlePassScrollItem>>& Items() const { return _items; }
  /// 1 below the active stage, its share of it at it, 0 beyond.
  static float GetProgressFor(int level, int activeLevel, int activeProgress, int progressToLevelUp);

  /// The template of a stage row.
  std::string ScrollItemTemplate;
  Ref<Node> ContentRoot;

 protected:
  virtual void OnInitialize() = 0;
  virtual void OnCleanup() = 0;
  void OnDestroy() override { OnCleanup(); }

  void ItemTapped(bool isPaid, int stageIndex) { _itemClicked.OnNext({isPaid, stageIndex}); }
  void InfoTapped(bool isPaid, int stageIndex) { _infoClicked.OnNext({isPaid, stageIndex}); }
  void ScrollMoved(Vec2 velocity) { _scrollChanged.OnNext(velocity); }
  BattlePassProductItemState ProductState(int stageIndex, bool isPaid) const;

  std::vector<Ref<BattlePassScrollItem>> _items;

 private:
  const std::vector<BattlePassStage>* _stages = nullptr;
  BattlePassUserInfo* _userInfo = nullptr;
  Subject<PassTap> _itemClicked;
  Subject<PassTap> _infoClicked;
  Subject<Vec2> _scrollChanged;
};

/// The framework's plain list: a row for every stage, made at once, dragged by the player.
class BattlePassScrollView : public BaseBattlePassScrollView {
 public:
  static void Describe(Type<BattlePassScrollView>& type);

  Task<> ScrollTo(int, float) override { co_return; }
  void Update() override;

 protected:
  void OnInitialize() override;
  void OnCleanup() override { _watching = false; }

 private:
  void PrepareItems();

  Ref<ScrollView> _scrollView;
  bool _watching = false;
  float _lastOffset = 0;
};

}  // namespace Kelvane::Core
