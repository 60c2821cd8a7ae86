#pragma once

#include "core/endless/success_popup.hpp"
#include "game/popups/self_closing_celebration.hpp"

namespace Kelvane::Core {
class ILocalizer;
class VibrationService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {
class EndlessPurchasesHandler;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Zovavod::EndlessPromo {

/// The game's popup after an endless offer taken whole: it celebrates, goes by itself after a few seconds, and once
/// hidden asks the follow-up spot of the offer's last store purchase.
class CustomEndlessPromoSuccessPopup final : public SelfClosingCelebration<Core::SuccessPopup> {
 public:
  static void Describe(Type<CustomEndlessPromoSuccessPopup>& type);
  void Construct(Core::VibrationService& vibrationService, Core::ILocalizer& localizer,
                 EndlessPurchasesHandler& endlessPurchasesHandler);

 protected:
  void Initialize() override;
  void CloseByTimer() override { HideWithResult(Result::Close); }

 private:
  Core::VibrationService* _vibrationService = nullptr;
  Core::ILocalizer* _localizer = nullptr;
  EndlessPurchasesHandler* _endlessPurchasesHandler = nullptr;
};

}  // namespace Kelvane::Zovavod::EndlessPromo
