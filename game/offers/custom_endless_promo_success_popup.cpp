#include "game/offers/custom_endless_promo_success_popup.hpp"

#include "core/audio/audio_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/async/waits.hpp"
#include "engine/describe/type.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/endless_purchases_handler.hpp"
#include "game/popups/celebration.hpp"

namespace Kelvane::Zovavod::EndlessPromo {

void CustomEndlessPromoSuccessPopup::Describe(Type<CustomEndlessPromoSuccessPopup>& type) {
  using Self = CustomEndlessPromoSuccessPopup;
  type.Bases<Core::SuccessPopup>();
  type.Field("_skeleton", &Self::_skeleton);
  type.Field("_openAnimation", &Self::_openAnimation);
  type.Field("_idleAnimation", &Self::_idleAnimation);
  type.Field("_autoHideDelay", &Self::_autoHideDelay);
  type.Field("_glowParticles", &Self::_glowParticles);
  type.Field("_headerText", &Self::_headerText);
  type.Field("_headerKey", &Self::_headerKey);
}

void CustomEndlessPromoSuccessPopup::Construct(Core::VibrationService& vibrationService, Core::ILocalizer& localizer,
                                               EndlessPurchasesHandler& endlessPurchasesHandler) {
  _vibrationService = &vibrationService;
  _localizer = &localizer;
  _endlessPurchasesHandler = &endlessPurchasesHandler;
}

void CustomEndlessPromoSuccessPopup::Initialize() {
  if (_headerText) {
    _headerText->GetNode().SetActive(false);
    _headerText->SetText(_localizer->Translate(_headerKey));
  }
  Core::SuccessPopup::Initialize();
  Audio().PlaySound(MetaVfxSounds::CompleteArea).Forget();
  BuzzSuccess(_vibrationService).Forget();
  Celebrate({_skeleton, _openAnimation, _idleAnimation, _headerText, _glowParticles}).Forget();
  _timerDisposable = CancellationSource();
  HideLater(_timerDisposable.Token()).Forget();
  _endlessPurchasesHandler->TryCallFinishedCampaignWhenHidden(Ref<Core::Panel>(*this), nullptr).Forget();
}

void CustomEndlessPromoSuccessPopup::DeInitialize() {
  // A popup closed before its time is not closed again by the timer.
  _timerDisposable.Cancel();
  Core::SuccessPopup::DeInitialize();
}

Task<> CustomEndlessPromoSuccessPopup::HideLater(CancellationToken token) {
  co_await Delay(_autoHideDelay, token).UnlessCanceled();
  if (!token.IsCancellationRequested()) HideWithResult(Result::Close);
}

}  // namespace Kelvane::Zovavod::EndlessPromo
