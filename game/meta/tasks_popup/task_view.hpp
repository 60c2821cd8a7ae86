#pragma once

#include <functional>
#include <string>

#include "engine/animation/curve.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/math.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

enum class TaskViewState { Showed, Hidden, Purchased };
void DescribeEnum(Enum<TaskViewState>& values);

/// What a row reports: it has grown in, it has gone, or its buy button was pressed, where it stands in the world.
struct BuyTaskViewData {
  TaskViewState State = TaskViewState::Showed;
  Vec3 ButtonPosition{0};
};

/// The animations of a task row. Each is tied to the row's node, so destroying the row stops them.
class TaskViewAnimator final : public Component {
 public:
  static void Describe(Type<TaskViewAnimator>& type);

  /// Grows in to full scale and alpha.
  Task<> Show(bool instantly);
  /// Shrinks away; the action runs at every step, so that the list can close the gap.
  Task<> Hide(std::function<void()> onUpdate, bool instantly);
  Task<> HideBuyButton();
  /// Restarts the flash of the buy button at each call.
  Task<> HighlightBuyButton();
  Task<> ShowCheckMark();
  void HideCheckMarkInstantly();

 private:
  Task<> ScaleTo(Node& target, float end, const Curve& curve, float seconds, std::function<void()> onUpdate = {});
  Task<> FadeImage(Ref<Image> faded, float target, Curve curve, float seconds, CancellationToken token = {});
  Task<> FadeGroup(float target, const Curve& curve, float seconds);
  Task<> BurstParticles();

  Ref<CanvasGroup> _fadeGroup;
  Ref<RectTransform> _buyButtonTransform;
  Ref<Image> _highlightImage;
  Curve _buyButtonHighlightCurve;
  float _buyButtonHighlightDuration = 0.1f;
  Curve _buyButtonHideCurve;
  float _buyButtonHideDuration = 1;
  Ref<Image> _checkMarkImage;
  Ref<RectTransform> _checkMarkTransform;
  Ref<ParticleSystem> _checkMarkParticles;
  float _checkMarkParticlesDelay = 0;
  Curve _checkMarkShowCurve;
  Curve _checkMarkBounceCurve;
  float _checkMarkShowDuration = 1;
  Curve _showCurve;
  float _showDuration = 1;
  Curve _hideCurve;
  float _hideDuration = 1;
  std::optional<CancellationSource> _tokenSource;
};

/// One row of the tasks popup: the task's picture and hint, and a buy button that carries its price.
class TaskView final : public Component {
 public:
  static void Describe(Type<TaskView>& type);

  /// A task bought just before shows no button; a new one starts invisible, to grow in.
  void Initialize(const std::string& sprite, std::string description, std::string costText, bool isPurchased,
                  bool hide);
  void DeInitialize() { _disposable.Dispose(); }
  /// The star beside the price; empty keeps the one it was made with.
  void SetPriceIcon(const std::string& sprite);

  /// The price text as authored: {0} is the button's word, {1} the price.
  const std::string& CostTemplateText();
  Observable<BuyTaskViewData> ChangeState() const { return _changeState; }

  Task<> Show();
  Task<> Hide(std::function<void()> onUpdate);
  Task<> HideButton();
  Task<> HighlightButton();
  Task<> ShowCheckMark();
  /// A disabled button ignores presses.
  void SetButtonState(bool isOn);
  RectTransform& BuyButton() const;

 private:
  Ref<Image> _image;
  /// Shown in place of a picture that is not drawn yet.
  Ref<Node> _noPicture;
  Ref<Text> _hintText;
  Ref<Text> _costText;
  Ref<Image> _priceIcon;
  Ref<Button> _buyButton;
  Ref<Node> _buyButtonContainer;
  Ref<TaskViewAnimator> _viewAnimator;
  std::optional<std::string> _costTemplate;
  Subject<BuyTaskViewData> _changeState;
  Disposable _disposable;
};

}  // namespace Kelvane::Zovavod
