#pragma once

#include <optional>
#include <string>

#include "core/refill/refill_object.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane {
class Camera;
}  // namespace Kelvane

namespace Kelvane::Core {

class RefillService;
class Wallet;

/// The counter of one currency. It drops at once, but rises only as the items of a gain fly into it.
class RefillTarget : public Component {
 public:
  static void Describe(Type<RefillTarget>& type);
  void Construct(Wallet& wallet, RefillService& refillService);

  /// The number shown, and the balance that it is to reach.
  int CurrentCount() const { return _currentCount; }
  int TargetCount() const { return _targetCount; }
  /// What is still to fly in.
  int Count() const { return _targetCount - _currentCount; }
  /// Shows a number at once: the balance when the counter starts or comes back, a fall, or an arrival's share.
  virtual void UpdateCurrentCount(int count);
  virtual void UpdateTargetCount(int count) { _targetCount = count; }
  /// Ends a flight on the balance, showing whatever share no item carried.
  virtual void ApplyTargetValue() { UpdateCurrentCount(_targetCount); }
  /// Shows the wallet's balance at once.
  void UpdateCount();

  /// An item has landed: it adds its share.
  virtual void OnResourceRefillObjectFinished(RefillObject& refillObject);
  Observable<Ref<RefillObject>> RefillObjectFinished() const { return _refillObjectFinished; }

  /// Lifts the counter above the background that this camera draws, until every result is let go of.
  Disposable ShowMask(Camera* backgroundCamera);

  /// The id of the currency.
  std::string RefillObjectTargetType;
  Asset<Template> RefillObjectTemplate;
  /// Where the items fly to.
  Ref<RectTransform> TargetTransform;
  int BackgroundSortingOrder = 1000;
  int InstanceMaxCount = 5;
  float InstanceDelay = 0;
  float StartMoveDelay = 0;
  /// The preview's flight, in canvas units from the middle of the screen.
  float PreviewStartDelay = 0;
  Vec2 DefaultPreviewStartPosition{0};
  Vec2 DefaultPreviewFinishPosition{0};
  CurvedMotion PreviewMotion;

  /// Attaches the item that shows a whole gain. With `visualize` the gain waits, as `Visualizing`, until the service
  /// sends the item on.
  void SetPreview(RefillObject& item, bool visualize);
  /// Ends the preview's wait, if it has one.
  void CompletePreview();

  Ref<RefillObject> Preview;
  /// Ends when the preview's flight into the counter may begin; none while nothing waits for that.
  std::optional<CompletionSource<>> Visualizing;
  /// Where the copies start.
  Vec2 StartPosition{0};

 protected:
  void OnEnable() override;

 private:
  Ref<Text> _counter;
  /// How many hold the counter lifted, and where its canvas stood before.
  int _lifts = 0;
  struct {
    bool OverrideSorting = false;
    int Order = 0;
    Ref<Camera> Camera;
  } _beforeLift;
  int _currentCount = 0;
  int _targetCount = 0;
  Wallet* _wallet = nullptr;
  Subject<Ref<RefillObject>> _refillObjectFinished;
};

/// Pulses a node when an item reaches the counter beside it.
class RefillTargetScaler final : public Component {
 public:
  static void Describe(Type<RefillTargetScaler>& type);

 protected:
  void Awake() override;

 private:
  Ref<Node> _animationObject;
  CurvedMotion _motion;
  Vec2 _startScale{1};
  Vec2 _finishScale{1};
  Tween _pulse;
};

}  // namespace Kelvane::Core
