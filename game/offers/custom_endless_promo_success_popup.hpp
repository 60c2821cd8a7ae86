#pragma once

#include <string>
#include <vector>

#include "core/endless/success_popup.hpp"

namespace Kelvane {
class SkeletonAnimation;
class Text;
}  // namespace Kelvane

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
class CustomEndlessPromoSuccessPopup final : public Core::SuccessPopup {
 public:
  static void Describe(Type<CustomEndlessPromoSuccessPopup>& type);
  void Construct(Core::VibrationService& vibrationService, Core::ILocalizer& localizer,
                 EndlessPurchasesHandler& endlessPurchasesHandler);

 protected:
  void Initialize() override;
  void DeInitialize() override;

 private:
  Task<> HideLater(CancellationToken token);

  Ref<SkeletonAnimation> _skeleton;
  std::string _openAnimation;
  std::string _idleAnimation;
  float _autoHideDelay = 5;
  std::vector<Ref<Node>> _glowParticles;
  Ref<Text> _headerText;
  std::string _headerKey;
  CancellationSource _timerDisposable;
  Core::VibrationService* _vibrationService = nullptr;
  Core::ILocalizer* _localizer = nullptr;
  EndlessPurchasesHandler* _endlessPurchasesHandler = nullptr;
};

}  // namespace Kelvane::Zovavod::EndlessPromo
