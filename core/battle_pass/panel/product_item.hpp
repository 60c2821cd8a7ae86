#pragma once

#include "core/battle_pass/battle_pass_profile.hpp"
#include "engine/base/disposable.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class Button;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

/// A stage reward's state in the pass list: not reached, ready to collect, collected.
enum class BattlePassProductItemState { Unavailable = 0, Available = 1, Claimed = 2 };
void DescribeEnum(Enum<BattlePassProductItemState>& values);

/// The view of one stage reward, free or paid: the reward, its collect and claimed marks, and taps on it and on its
/// info button.
class BattlePassProductItem : public Component {
 public:
  static void Describe(Type<BattlePassProductItem>& type);

  /// Binds the buttons anew, shows the state without animation and the reward.
  void Initialize(bool isPaid, BattlePassStageReward product, BattlePassProductItemState state);
  void SetState(BattlePassProductItemState state, bool withAnimation);
  /// The info button shows exactly when the reward wants it.
  void UpdateView();
  /// Ends the button subscriptions.
  void Terminate() { _disposables.Clear(); }
  /// On screen: what the tutorial lifts, and where tooltips and claims start.
  RectTransform* GetItemRect() const;

  BattlePassProductItemState State() const { return _state; }
  const BattlePassStageReward& Product() const { return _product; }
  bool IsPaid() const { return _isPaid; }
  Observable<> OnItemClicked() const { return _itemClicked; }
  Observable<> OnInfoClicked() const { return _infoClicked; }

  Text* ItemLabel() const { return _itemLabel.Get(); }
  Node* ClaimedObj() const { return _claimedObj.Get(); }
  Node* CollectObject() const { return _collectObject.Get(); }

 protected:
  virtual void OnInitialized();
  virtual void OnSetState(bool withAnimation);
  virtual bool IsInfoShouldBeVisible() const;

  void OnDestroy() override { _disposables.Clear(); }

 private:
  Ref<RectTransform> _itemRect;
  Ref<Button> _infoButton;
  Ref<Button> _collectButton;
  Ref<Text> _itemLabel;
  Ref<Node> _claimedObj;
  Ref<Node> _collectObject;

  BattlePassProductItemState _state = BattlePassProductItemState::Unavailable;
  BattlePassStageReward _product;
  bool _isPaid = false;
  Subject<> _itemClicked;
  Subject<> _infoClicked;
  DisposableSet _disposables;
};

}  // namespace Kelvane::Core
