#pragma once

#include "engine/async/task.hpp"
#include "game/data/rewards/bonus_type.hpp"

namespace Kelvane::Core {
class AudioService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class BoosterActivator;
class BoostersProfile;
class ILevelState;
class LastClicksProvider;
class TovrikServiceWrapper;

/// Turns a tap on a booster's button into the right request to the activator.
class BoosterTaps final : public Object {
 public:
  BoosterTaps(BoosterActivator& activator, BoostersProfile& profile, ILevelState& levelState,
              TovrikServiceWrapper& tovrik, LastClicksProvider& lastClicks, Core::AudioService& audio)
      : _activator(activator),
        _profile(profile),
        _levelState(levelState),
        _tovrik(tovrik),
        _lastClicks(lastClicks),
        _audio(audio) {}

  Task<> Activate(BonusType booster);
  /// Whether a tap with none left would play a video at once.
  bool OffersVideo(BonusType booster) const;

 private:
  Task<> ActivateAddCell();

  BoosterActivator& _activator;
  BoostersProfile& _profile;
  ILevelState& _levelState;
  TovrikServiceWrapper& _tovrik;
  LastClicksProvider& _lastClicks;
  Core::AudioService& _audio;
};

}  // namespace Kelvane::Zovavod
