#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/disposable.hpp"
#include "engine/reactive/subject.hpp"
#include "game/data/tutorials/tutor_name.hpp"
#include "game/events/game_event_type.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"

namespace Kelvane::Zovavod {

class BalanceConfig;
class CommonLevelsProgress;
class MetaEventsListener;
class SpaceLeagueProgress;

/// What every step of the farm's tutorial reads.
struct MetaTutorialServices {
  MetaEventsListener& EventsListener;
  SpaceLeagueProgress& SpaceLeague;
  CommonLevelsProgress& LevelsProgress;
  BalanceConfig& Balance;
};

/// Where a step's pointer goes and how it sits.
struct PointerRequest {
  UiPointerTargetType Target = UiPointerTargetType::None;
  /// Degrees about the axis out of the screen.
  float Rotation = 0;
  bool IsMirrored = false;
  /// Over the popups, for a control of a popup.
  bool IsAbovePopups = false;
};

struct HideRequest {
  bool HidePointer = true;
  bool HideMessage = true;
};

/// One step of the farm's tutorial: idle, then started by a game event of the farm once the steps that block it are
/// completed, then completed by the player's action. It asks for its pointer and message; the controller shows them.
class BaseTutorial {
 public:
  explicit BaseTutorial(MetaTutorialServices services) : _services(services) {}
  virtual ~BaseTutorial() = default;
  BaseTutorial(const BaseTutorial&) = delete;
  BaseTutorial& operator=(const BaseTutorial&) = delete;

  virtual TutorName Name() const = 0;
  /// Subscribes the step to what starts and completes it.
  virtual void Initialize() {}
  virtual void Release() { _disposables.Clear(); }
  /// Once; the controller then saves it if `IsSaveOnComplete`.
  virtual void Complete();
  /// What the step shows once it has started.
  virtual void DoAction() {}

  /// Starts the step unless it is completed, started or blocked.
  void OnStart();
  void ShowPointer(PointerRequest request) { _requestPointer.OnNext(request); }
  void ShowMessage(std::string messageKey) { _requestMessage.OnNext(std::move(messageKey)); }
  void Hide(bool hidePointer, bool hideMessage) { _requestHide.OnNext({hidePointer, hideMessage}); }

  void AddBlocking(BaseTutorial& tutorial) { _blockingTutorials.push_back(&tutorial); }
  void AddForceComplete(BaseTutorial& tutorial) { _forceComplete.push_back(&tutorial); }
  /// Back to idle, so that its start event starts it again.
  void Reset() { _isStarted = false; }
  void ResetCompleted() { _isCompleted = false; }

  const std::vector<BaseTutorial*>& BlockingTutorials() const { return _blockingTutorials; }
  const std::vector<BaseTutorial*>& ForceComplete() const { return _forceComplete; }
  bool IsStarted() const { return _isStarted; }
  bool IsCompleted() const { return _isCompleted; }

  Observable<BaseTutorial*> Started() const { return _started; }
  Observable<BaseTutorial*> Completed() const { return _completed; }
  Observable<PointerRequest> RequestPointer() const { return _requestPointer; }
  Observable<HideRequest> RequestHide() const { return _requestHide; }
  Observable<std::string> RequestMessage() const { return _requestMessage; }

  /// Whether the controller keeps the completion.
  bool IsSaveOnComplete = true;

 protected:
  /// Calls the handler on every event of that kind, until the step is released.
  void On(GameEventType type, std::function<void()> handler);
  bool IsSpaceMode() const;
  /// Of the regular track.
  int PassedLevels() const;

  MetaTutorialServices _services;
  DisposableSet _disposables;

 private:
  std::vector<BaseTutorial*> _blockingTutorials;
  std::vector<BaseTutorial*> _forceComplete;
  bool _isStarted = false;
  bool _isCompleted = false;
  Subject<BaseTutorial*> _started;
  Subject<BaseTutorial*> _completed;
  Subject<PointerRequest> _requestPointer;
  Subject<HideRequest> _requestHide;
  Subject<std::string> _requestMessage;
};

}  // namespace Kelvane::Zovavod
