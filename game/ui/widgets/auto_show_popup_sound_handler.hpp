#pragma once

#include <string>

#include "core/panels/panel.hpp"

namespace Kelvane::Core {
class TovrikConfig;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class LastClicksProvider;

/// Plays a sound when its popup has opened by itself, rather than at the player's tap. A creative opened as a campaign
/// closes, or at the spot the player last tapped, is not one that opened by itself.
class AutoShowPopupSoundHandler final : public Component {
 public:
  static void Describe(Type<AutoShowPopupSoundHandler>& type);
  void Construct(Core::AudioService& audio, LastClicksProvider& lastClicks, Core::TovrikConfig& tovrikConfig);

  bool EnableSound = true;

 private:
  bool IsNeedToSkip(LastClicksProvider& lastClicks, const Core::TovrikConfig& tovrikConfig) const;

  Ref<Core::Panel> _popup;
  std::string _sound;
  /// Plays however the popup was opened.
  bool _playManually = false;
};

}  // namespace Kelvane::Zovavod
