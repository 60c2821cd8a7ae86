#pragma once

#include "game/popups/base_generic_popup.hpp"

namespace Kelvane {
class Graphic;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// The Claim or Continue button of a reward screen. Its owner decides what a press does.
class ContinueButton final : public BaseButtonForPopups<Core::Popup::Result> {};

/// A thin popup over a reward screen that holds its two buttons, Claim and Continue. Both start hidden; the screen
/// fades each in when it wants it, and hides this popup when its own flow moves on.
class ContinueButtonPopup : public BaseGenericPopup<Core::Popup::Result> {
 public:
  static void Describe(Type<ContinueButtonPopup>& type);

  /// At the first press of each; later presses say nothing.
  Observable<> ClaimClicked() const { return _claimClicked; }
  Observable<> ContinueClicked() const { return _continueClicked; }

  /// Each ends when its caption has faded in.
  Task<> ShowClaimButton();
  Task<> ShowContinueButton();
  void HideClaimButton();
  /// As if Continue were pressed: says so, and hides the popup.
  void ClickContinue();

 protected:
  void Initialize() override;

 private:
  Task<> ShowButton(Ref<ContinueButton> button, Ref<Graphic> caption, Color color);
  static void HideButtonInstantly(ContinueButton* button, Graphic* caption);

  Ref<ContinueButton> _claimButton;
  Ref<Graphic> _claimTextGraphic;
  Ref<ContinueButton> _continueButton;
  Ref<Graphic> _continueTextGraphic;
  /// Seconds.
  float _showDuration = 1;
  Subject<> _claimClicked;
  Subject<> _continueClicked;
  bool _claimFired = false;
  bool _continueFired = false;
  Color _claimInitialColor;
  Color _continueInitialColor;
  bool _colorsTaken = false;
};

/// The same, seen through: for the wild card's claim.
class TransparentContinueButtonPopup final : public ContinueButtonPopup {};

}  // namespace Kelvane::Zovavod
