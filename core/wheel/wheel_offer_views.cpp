/*
 * Draws a wheel design and reports its presses, while which sector wins and how the wheel turns
 * are decided by callers. A sector takes its reward at once or flips over to it, and a per-frame
 * update counter-rotates the sectors against the wheel. Presses travel from the buttons through
 * two stored actions, which do nothing until `SetDataActions` supplies them. Taken sectors are
 * read from a progress bit mask and marked through the extra panels on each sector's own node.
 */
#include "core/wheel/wheel_offer_views.hpp"

#include "engine/animation/tweens.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Core {

void WheelRewardViewComponent::Describe(Type<WheelRewardViewComponent>& type) {
  type.Bases<ViewBase>();
  type.Field("Image", &WheelRewardViewComponent::Image);
  type.Field("Text", &WheelRewardViewComponent::Text);
}

namespace {

/// Each half of a sector's turn, on edge and back.
constexpr float FlipSeconds = 0.16f;

}  // namespace

// An empty sprite only switches the image's node off and leaves the old address in it, so `Shows`
// has to look at the node's active flag before it compares addresses.
void WheelRewardViewComponent::SetData(std::string sprite, std::string text) {
  _filled = true;
  if (Text) Text->SetText(std::move(text));
  if (!Image) return;
  Image->GetNode().SetActive(!sprite.empty());
  if (!sprite.empty()) Image->SetSprite(std::move(sprite));
}

bool WheelRewardViewComponent::Shows(const std::string& sprite, const std::string& text) const {
  const bool sameText = !Text || Text->GetText() == text;
  const bool sameImage =
      !Image || (Image->GetNode().IsActiveSelf() ? Image->SpriteAddress() == sprite : sprite.empty());
  return sameText && sameImage;
}

// The running flip is stopped and the scale restored first, since a flip cut off halfway would
// leave the sector squeezed. A flip stopped before its callback has swapped nothing yet, so
// `Shows` compares the new reward with what is still on the sector.
void WheelRewardViewComponent::ChangeData(std::string sprite, std::string text, float delay) {
  Node& node = GetNode();
  _flip.Kill();
  node.SetLocalScale(Vec3(1));
  if (!_filled || !node.IsActive() || Shows(sprite, text)) return SetData(std::move(sprite), std::move(text));
  // With a delay of 0.15 the sector starts to narrow at 0.15 s, swaps its content on edge at 0.31
  // s and is done at 0.47 s.
  _flip = Tweens::Sequence(node)
              .AppendInterval(delay)
              .Append(Tweens::Scale(node, Vec3(0, 1, 1), FlipSeconds).SetEase(Ease::InQuad))
              .AppendCallback([this, sprite = std::move(sprite), text = std::move(text)] { SetData(sprite, text); })
              .Append(Tweens::Scale(node, Vec3(1), FlipSeconds).SetEase(Ease::OutBack));
}

void WheelOfferSpin::LateUpdate() {
  if (!WheelRoot) return;
  // A wheel turned to 90 degrees gives each view a local rotation of -90, so the two cancel out.
  const Quat upright = glm::inverse(WheelRoot->GetNode().LocalRotation());
  for (const Ref<WheelRewardViewComponent>& view : WheelOfferRewards)
    if (view) view->GetNode().SetLocalRotation(upright);
}

void WheelOfferSpin::Describe(Type<WheelOfferSpin>& type) {
  type.Bases<Component>();
  type.Field("WheelRoot", &WheelOfferSpin::WheelRoot);
  type.Field("AnimatorViewComponent", &WheelOfferSpin::AnimatorViewComponent);
  type.Field("RatchetAnimatorViewComponent", &WheelOfferSpin::RatchetAnimatorViewComponent);
  type.Field("WheelOfferRewards", &WheelOfferSpin::WheelOfferRewards);
  type.Field("SpinTime", &WheelOfferSpin::SpinTime);
  type.Field("AnimationSpeed", &WheelOfferSpin::AnimationSpeed);
  type.Field("AnimationCurve", &WheelOfferSpin::AnimationCurve);
}

void WheelOfferPanel::Describe(Type<WheelOfferPanel>& type) {
  type.Bases<Component>();
  type.Field("CloseButton", &WheelOfferPanel::CloseButton);
  type.Field("WheelOfferSpin", &WheelOfferPanel::WheelOfferSpin);
  type.Field("TimerText", &WheelOfferPanel::TimerText);
  type.Field("WheelButton", &WheelOfferPanel::WheelButton);
  type.Field("WheelButtonExtraPanelsView", &WheelOfferPanel::WheelButtonExtraPanelsView);
  type.Field("CustomEventOnClose", &WheelOfferPanel::CustomEventOnClose);
}

// The handlers look up the stored action at each press, so `SetDataActions` can replace it later
// without subscribing again.
void WheelOfferPanel::Awake() {
  if (WheelButton && WheelButton->Button) {
    Own(WheelButton->Button->OnClick().Subscribe([this] {
      if (_onWheelClick) _onWheelClick();
    }));
  }
  if (CloseButton) {
    Own(CloseButton->OnClick().Subscribe([this] {
      if (_onCloseClick) _onCloseClick();
    }));
  }
}

void WheelOfferPanel::SetDataActions(std::function<void()> onWheelClick, std::function<void()> onCloseClick) {
  _onWheelClick = std::move(onWheelClick);
  _onCloseClick = std::move(onCloseClick);
}

void WheelOfferPanel::Show() { GetNode().SetActive(true); }
void WheelOfferPanel::Hide() { GetNode().SetActive(false); }

void WheelOfferPanelElement::Describe(Type<WheelOfferPanelElement>& type) {
  type.Field("Id", &WheelOfferPanelElement::Id);
  type.Field("WheelOfferPanel", &WheelOfferPanelElement::WheelOfferPanel);
}

void WheelOfferCreativeControls::Describe(Type<WheelOfferCreativeControls>& type) {
  type.Bases<Zestro::CreativeControls>();
  type.Field("WheelOfferPanels", &WheelOfferCreativeControls::WheelOfferPanels);
}

// Progress 5 has bits 0 and 2 set and marks sectors 0 and 2. A clear bit leaves its view as it
// stands: marks are added here, not removed.
void WheelTakenRewardsController::SetupTakenRewards(const std::vector<Ref<WheelRewardViewComponent>>& views,
                                                    int progress) {
  // The progress holds one bit a sector, up to the 31st.
  for (size_t index = 0; index < views.size() && index < 31; ++index)
    if (views[index] && (progress & (1 << index)) != 0) SetTakenPanel(*views[index]);
}

void WheelTakenRewardsController::SetTakenPanel(WheelRewardViewComponent& view) {
  auto* panels = view.GetNode().GetComponent<ExtraPanelsViewComponent>();
  if (!panels) return;
  panels->HideAllPanels();
  panels->TryShowPanel(ExtraPanelType::Taken);
}

}  // namespace Kelvane::Core
