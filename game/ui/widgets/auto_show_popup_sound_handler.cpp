#include "game/ui/widgets/auto_show_popup_sound_handler.hpp"

#include "core/audio/audio_service.hpp"
#include "game/ui/widgets/last_clicks_provider.hpp"

namespace Kelvane::Zovavod {

void AutoShowPopupSoundHandler::Describe(Type<AutoShowPopupSoundHandler>& type) {
  type.Bases<Component>();
  type.Field("_popup", &AutoShowPopupSoundHandler::_popup);
  type.Field("_sound", &AutoShowPopupSoundHandler::_sound);
  type.Field("_playManually", &AutoShowPopupSoundHandler::_playManually);
}

void AutoShowPopupSoundHandler::Construct(Core::AudioService& audio, LastClicksProvider& lastClicks) {
  const auto play = [this, &audio, &lastClicks](Core::PanelState state) {
    if (state != Core::PanelState::Show || !EnableSound) return;
    if (_playManually || lastClicks.TryGetLastPopupType() != _popup->Self().Type.Id) audio.PlaySound(_sound).Forget();
  };
  TakeUntilHide(_popup->State().Subscribe(play), *_popup);
}

}  // namespace Kelvane::Zovavod
