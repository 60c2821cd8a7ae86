/*
 * Drives the two buttons of a reward screen and reports at most one press of each per showing.
 * Initialize hides both, clears the fired flags and subscribes to the clicks; the Show methods
 * then bring one button in through ShowButton. A real press and ClickContinue share
 * `_continueFired`, so whichever comes first raises the signal and the other stays silent.
 */
#include "game/popups/claim/continue_button_popup.hpp"

#include "engine/animation/tweens.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/graphic.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The button springs up while its caption fades in.
constexpr float PopInSeconds = 0.3f;

}  // namespace

void ContinueButtonPopup::Describe(Type<ContinueButtonPopup>& type) {
  type.Bases<BaseGenericPopup>();
  type.Field("_claimButton", &ContinueButtonPopup::_claimButton);
  type.Field("_claimTextGraphic", &ContinueButtonPopup::_claimTextGraphic);
  type.Field("_continueButton", &ContinueButtonPopup::_continueButton);
  type.Field("_continueTextGraphic", &ContinueButtonPopup::_continueTextGraphic);
  type.Field("_showDuration", &ContinueButtonPopup::_showDuration);
}

void ContinueButtonPopup::Initialize() {
  BaseGenericPopup::Initialize();
  // As authored, however often it is shown.
  if (!std::exchange(_colorsTaken, true)) {
    // Taken on the first Initialize only, and before the hiding below sets the alpha to 0; a later
    // reading would make an invisible tint the goal of the fade.
    if (_claimTextGraphic) _claimInitialColor = _claimTextGraphic->Tint;
    if (_continueTextGraphic) _continueInitialColor = _continueTextGraphic->Tint;
  }
  HideButtonInstantly(_claimButton.Get(), _claimTextGraphic.Get());
  HideButtonInstantly(_continueButton.Get(), _continueTextGraphic.Get());
  // Cleared at each Initialize, so a popup that is shown again reports presses again.
  _claimFired = _continueFired = false;
  if (_claimButton) {
    KeepWhileShown(_claimButton->ClickCallback().Subscribe([this] {
      if (!std::exchange(_claimFired, true)) _claimClicked.OnNext();
    }));
  }
  if (_continueButton) {
    KeepWhileShown(_continueButton->ClickCallback().Subscribe([this] {
      if (!std::exchange(_continueFired, true)) _continueClicked.OnNext();
    }));
  }
}

void ContinueButtonPopup::HideButtonInstantly(ContinueButton* button, Graphic* caption) {
  if (caption) caption->Tint = caption->Tint.WithAlpha(0);
  if (button) button->GetNode().SetActive(false);
}

Task<> ContinueButtonPopup::ShowClaimButton() {
  return ShowButton(_claimButton, _claimTextGraphic, _claimInitialColor);
}

Task<> ContinueButtonPopup::ShowContinueButton() {
  return ShowButton(_continueButton, _continueTextGraphic, _continueInitialColor);
}

Task<> ContinueButtonPopup::ShowButton(Ref<ContinueButton> button, Ref<Graphic> caption, Color color) {
  if (!button) co_return;
  Node& node = button->GetNode();
  node.SetActive(true);
  node.RequireComponent<Button>().Interactable = true;
  // Read before the scale is set to zero, since it is the size that the button springs back to.
  const Vec3 scale = node.LocalScale();
  node.SetLocalScale(Vec3(0));
  // Not awaited: the task ends with the caption's fade, or at once without a caption, while the
  // spring runs on its own.
  Tweens::Scale(node, scale, PopInSeconds).SetEase(Ease::OutBack);
  if (caption) co_await Tweens::Field(caption->GetNode(), caption->Tint, color, _showDuration);
}

void ContinueButtonPopup::HideClaimButton() {
  if (_claimButton) _claimButton->GetNode().SetActive(false);
}

void ContinueButtonPopup::ClickContinue() {
  // The popup hides even when Continue has already been reported.
  if (!std::exchange(_continueFired, true)) _continueClicked.OnNext();
  Hide();
}

}  // namespace Kelvane::Zovavod
