#pragma once

#include "core/modules/module_token.hpp"
#include "engine/animation/tween.hpp"
#include "engine/ui/controls/button.hpp"

namespace Kelvane::Core {
class AudioService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class BalanceConfig;
class BoosterActivator;
class BoostersUI;
class GameLtoController;
class HotSessionStartHelper;
class ILevelProgress;
class ILevelState;
class LevelExit;
class LevelObjectHelper;
class LevelSpots;
class PauseFlow;
class SafeAreaHelper;
class TovrikServiceWrapper;
struct LevelInfo;

/// The HUD of a level. It slides its parts in while there is something to do, and out while there is not.
class CoreUI final : public Component, public Core::IBeginable {
 public:
  static void Describe(Type<CoreUI>& type);
  void Construct(ILevelState& levelState, ILevelProgress& levelProgress, LevelObjectHelper& objects,
                 BoosterActivator& boosters, PauseFlow& pause, LevelExit& levelExit, LevelSpots& spots,
                 TovrikServiceWrapper& tovrik, BalanceConfig& balance, Core::AudioService& audio,
                 HotSessionStartHelper* hotSession);

  void Begin() override;

  /// The top elements, the boosters and the offers together.
  void ShowUserUI();
  void HideUserUI();
  bool HiddenUI() const { return !_isTopElementsShown; }
  /// These only move the top elements.
  void ShowTopElements() { MoveTopElements(0).SetEase(Ease::OutBack); }
  void HideTopElements() { MoveTopElements(HiddenTopPosition()); }
  void HideTopElementsImmediately() { MoveTopElements(HiddenTopPosition()).Complete(); }

  /// Fade the level's sounds out, and back in.
  void OnPause();
  void OnResume();

  /// The player asks what a bar means.
  Observable<> OnTimerTapped() const { return _timerButton->OnClick(); }
  Observable<> OnFarmerIndicatorTapped() const { return _farmerButton->OnClick(); }

 private:
  void OnLevelReset(const LevelInfo& level);
  Task<> ShowAfterDelay();
  Tween MoveTopElements(float y);
  float HiddenTopPosition() const;

  Ref<BoostersUI> _boostersUI;
  Ref<GameLtoController> _lto;
  Ref<SafeAreaHelper> _safeArea;
  Ref<RectTransform> _topElements;
  float _hideTopElementsPositionY = 235;
  Ref<Button> _pauseButton;
  Ref<Button> _endTestButton;
  Ref<Button> _timerButton;
  Ref<Button> _farmerButton;

  bool _isTopElementsShown = false;
  bool _paused = false;
  bool _hasOffers = false;
  ILevelProgress* _levelProgress = nullptr;
  LevelSpots* _spots = nullptr;
  TovrikServiceWrapper* _tovrik = nullptr;
  BalanceConfig* _balance = nullptr;
  Core::AudioService* _audio = nullptr;
};

}  // namespace Kelvane::Zovavod
