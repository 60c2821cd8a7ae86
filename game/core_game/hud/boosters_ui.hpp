#pragma once

#include <map>

#include "engine/async/task.hpp"
#include "engine/base/ordered_map.hpp"
#include "game/core_game/hud/booster_visual.hpp"
#include "game/data/levels/level_lost_reason.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "game/data/tutorials/tutor_name.hpp"

namespace Kelvane::Core {
class AudioService;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class BoosterActivator;
class BoosterTaps;
class BoostersConfig;
class BoostersProfile;
class GameModulesProfile;
class HudPointerTargets;
class IEventsListener;
class ILevelStack;
class ILevelState;
class LevelStackView;
class LevelTimer;
class PurchasesRewardClaimer;
class ShaderLightController;

/// The five booster buttons: which are there, what a tap on each would do, and when each asks for attention.
class BoostersUI final : public Component {
 public:
  static void Describe(Type<BoostersUI>& type);
  void Construct(Core::Wallet& wallet, Core::AudioService& audio, PurchasesRewardClaimer& rewardClaimer,
                 IEventsListener& events, HudPointerTargets& pointerTargets, ILevelState& levelState,
                 ILevelStack& stack, LevelTimer& timer, BoosterActivator& activator, BoostersProfile& profile,
                 BoostersConfig& config, GameModulesProfile& modules, BoosterTaps& taps, ShaderLightController& light);

  /// The lamp and the clock come in only once the timer has called for them.
  void ShowAllBoosters();
  void HideBoosters();
  bool HasAnyTopBooster() const { return _lampShown || _clockShown; }
  /// Shakes the booster that a tutorial is about, if any.
  void CheckBoostersTutor(TutorName tutor);

 private:
  /// What a button shows. It lags behind the wallet while a reward is on its way.
  struct Stock {
    int Amount = 0;
    bool HasVideo = false;
  };

  BoosterVisual& Visual(BonusType booster) const { return *_boosters.at(booster); }
  void FollowLevel();
  void FollowBoosters();
  void FollowEvents(IEventsListener& events);

  void OnResetLevel();
  Task<> OnRevive(LevelLostReason reason);
  void OnCanShowLamp();
  void OnLampLit();
  void OnCanShowClock();
  void ContinueLampShake();
  void ClockValueChanged();

  bool IsOffered(BonusType booster) const;
  BoosterVisual::BoosterUIState GetBoosterState(BonusType booster) const;
  void CheckBoostersStates();
  void UpdateBoostersView();
  void UpdateBadgesView();
  Task<> UpdateBadgesViewDelayed();
  void OnRewardLanded(BonusType booster, bool onButton);
  void UpdatePointerTarget(BonusType booster);

  OrderedMap<BonusType, Ref<BoosterVisual>> _boosters;
  Ref<LevelStackView> _stackView;

  std::map<BonusType, Stock> _stocks;
  bool _canShowBoosters = false;
  bool _lampShown = false;
  bool _lampActivated = false;
  bool _clockShown = false;
  ILevelState* _levelState = nullptr;
  ILevelStack* _stack = nullptr;
  LevelTimer* _timer = nullptr;
  BoosterActivator* _activator = nullptr;
  BoostersProfile* _profile = nullptr;
  BoostersConfig* _config = nullptr;
  GameModulesProfile* _modules = nullptr;
  BoosterTaps* _taps = nullptr;
  HudPointerTargets* _pointerTargets = nullptr;
  ShaderLightController* _light = nullptr;
};

}  // namespace Kelvane::Zovavod
