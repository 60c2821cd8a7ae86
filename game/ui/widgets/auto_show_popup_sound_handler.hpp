#pragma once

#include <string>

#include "core/panels/panel.hpp"

namespace Kelvane::Zovavod {

class LastClicksProvider;

/// Plays a sound when its popup has opened by itself, rather than at the player's tap.
class AutoShowPopupSoundHandler final : public Component {
 public:
  static void Describe(Type<AutoShowPopupSoundHandler>& type);
  void Construct(Core::AudioService& audio, LastClicksProvider& lastClicks);

  bool EnableSound = true;

 private:
  Ref<Core::Panel> _popup;
  std::string _sound;
  /// Plays however the popup was opened.
  bool _playManually = false;
};

}  // namespace Kelvane::Zovavod
