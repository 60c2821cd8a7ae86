#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/creatives/view_components.hpp"
#include "engine/animation/curve.hpp"
#include "engine/animation/tween.hpp"
#include "sdk/bundle/bundled_creative.hpp"

namespace Kelvane {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

/// One sector of a wheel: the icon and the amount of the reward it pays.
class WheelRewardViewComponent final : public ViewBase {
 public:
  static void Describe(Type<WheelRewardViewComponent>& type);

  /// Shows the icon, or hides the image when there is none.
  void SetData(std::string sprite, std::string text);
  /// Turns the sector over to another reward after `delay` seconds; its first reward, or the one it shows, comes at
  /// once.
  void ChangeData(std::string sprite, std::string text, float delay);

  Ref<Kelvane::Image> Image;
  Ref<Kelvane::Text> Text;

 private:
  bool Shows(const std::string& sprite, const std::string& text) const;

  bool _filled = false;
  Tween _flip;
};

/// The turning wheel of a design: its rotating root, its sectors from sector 0, the animators of the wheel and of its
/// pointer, and how a spin turns. Its sectors' rewards stand upright however the wheel turns.
class WheelOfferSpin final : public Component {
 public:
  static void Describe(Type<WheelOfferSpin>& type);
  void LateUpdate() override;

  Ref<RectTransform> WheelRoot;
  Ref<Core::AnimatorViewComponent> AnimatorViewComponent;
  Ref<Core::AnimatorViewComponent> RatchetAnimatorViewComponent;
  std::vector<Ref<WheelRewardViewComponent>> WheelOfferRewards;
  /// Seconds.
  float SpinTime = 2;
  /// Whole turns added to each spin.
  float AnimationSpeed = 1;
  Curve AnimationCurve{{{0, 0}, {1, 1, Ease::OutCubic}}};
};

/// One design of the wheel offer: its wheel, its button, its close button and its timer.
class WheelOfferPanel final : public Component {
 public:
  static void Describe(Type<WheelOfferPanel>& type);

  /// Replaces both actions.
  void SetDataActions(std::function<void()> onWheelClick, std::function<void()> onCloseClick);
  void Show();
  void Hide();

  Ref<Kelvane::Button> CloseButton;
  Ref<Core::WheelOfferSpin> WheelOfferSpin;
  Ref<Kelvane::Text> TimerText;
  Ref<ButtonViewComponent> WheelButton;
  Ref<ExtraPanelsViewComponent> WheelButtonExtraPanelsView;
  /// The marketing event reported when the design is left, if any.
  std::string CustomEventOnClose;

 protected:
  void Awake() override;

 private:
  std::function<void()> _onWheelClick;
  std::function<void()> _onCloseClick;
};

struct WheelOfferPanelElement {
  static void Describe(Type<WheelOfferPanelElement>& type);

  std::string Id;
  Ref<Core::WheelOfferPanel> WheelOfferPanel;
};

/// The controls of a wheel creative, with its designs by id.
class WheelOfferCreativeControls final : public Zestro::CreativeControls {
 public:
  static void Describe(Type<WheelOfferCreativeControls>& type);

  std::vector<WheelOfferPanelElement> WheelOfferPanels;
};

/// Marks the sectors already won.
class WheelTakenRewardsController {
 public:
  virtual ~WheelTakenRewardsController() = default;

  /// Marks view i as taken where bit i of the progress is set.
  virtual void SetupTakenRewards(const std::vector<Ref<WheelRewardViewComponent>>& views, int progress);
  /// Hides the view's marker panels and shows its taken one.
  void SetTakenPanel(WheelRewardViewComponent& view);
};

}  // namespace Kelvane::Core
