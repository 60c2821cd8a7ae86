/*
 * Plays a sound when a popup comes to its Show state, unless the popup is one to skip. Construct
 * subscribes to the popup's state, and at each showing IsNeedToSkip compares the popup with the
 * last recorded click.
 */
#include "game/ui/widgets/auto_show_popup_sound_handler.hpp"

#include "core/audio/audio_service.hpp"
#include "core/creatives/creative_panel.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "game/ui/widgets/last_clicks_provider.hpp"

namespace Kelvane::Zovavod {
namespace {

/// Where the season pass's panel asks for a campaign as it closes.
constexpr std::string_view PassPanelClosedSpot = "battle_pass_closed";

}  // namespace

void AutoShowPopupSoundHandler::Describe(Type<AutoShowPopupSoundHandler>& type) {
  type.Bases<Component>();
  type.Field("_popup", &AutoShowPopupSoundHandler::_popup);
  type.Field("_sound", &AutoShowPopupSoundHandler::_sound);
  type.Field("_playManually", &AutoShowPopupSoundHandler::_playManually);
}

void AutoShowPopupSoundHandler::Construct(Core::AudioService& audio, LastClicksProvider& lastClicks,
                                          Core::TovrikConfig& tovrikConfig) {
  // EnableSound is read at each change of state, so it can be switched after Construct. The
  // services are captured by reference and must outlive the subscription.
  const auto play = [this, &audio, &lastClicks, &tovrikConfig](Core::PanelState state) {
    if (state != Core::PanelState::Show || !EnableSound) return;
    if (_playManually || !IsNeedToSkip(lastClicks, tovrikConfig)) audio.PlaySound(_sound).Forget();
  };
  TakeUntilHide(_popup->State().Subscribe(play), *_popup);
}

bool AutoShowPopupSoundHandler::IsNeedToSkip(LastClicksProvider& lastClicks,
                                             const Core::TovrikConfig& tovrikConfig) const {
  if (const auto* creative = dynamic_cast<const Core::CreativePanel*>(_popup.Get())) {
    const std::string& placement = creative->Placement();
    // These two placements are skipped whatever was tapped last.
    if (placement == tovrikConfig.CampaignClosedEvent || placement == PassPanelClosedSpot) return true;
    const std::optional<std::string> tapped = lastClicks.TryGetLastSpotName();
    return tapped && *tapped == placement;
  }
  const std::optional<TypeId> tapped = lastClicks.TryGetLastPopupType();
  // A popup that is not a creative is matched by its type. With no recorded tap nothing is
  // skipped, so the sound plays.
  return tapped && *tapped == _popup->Self().Type.Id;
}

}  // namespace Kelvane::Zovavod
