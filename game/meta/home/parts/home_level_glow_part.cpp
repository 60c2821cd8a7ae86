/*
 * Decides whether the level button glows, and starts the glow after a delay. Two things trigger
 * the decision: a change of the page's interactivity and the watch on campaigns. Both go through
 * `UpdateGlowAnimation`, except that a running campaign stops the glow outright.
 * `_glowAnimationTokenSource` belongs to the newest request, and stopping cancels it along with
 * any glow that already plays.
 */
#include "game/meta/home/parts/home_level_glow_part.hpp"

#include "engine/async/frame_streams.hpp"
#include "engine/async/waits.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/meta/home/buttons/button_glow_animation.hpp"
#include "game/meta/home/ui_base_home_page.hpp"
#include "game/meta/tasks/tasks_controller.hpp"

namespace Kelvane::Zovavod {

void HomeLevelGlowPart::Describe(Type<HomeLevelGlowPart>& type) {
  type.Bases<HomePagePart>();
  type.Field("_buttonGlowAnimation", &HomeLevelGlowPart::_buttonGlowAnimation);
}

void HomeLevelGlowPart::Construct(TasksController& tasksController, MetaConfig& metaConfig, MetaProgress& metaProgress,
                                  TovrikServiceWrapper& tovrik, TimeLimitedEventsProgress& events) {
  _events = &events;
  _tasksController = &tasksController;
  _metaConfig = &metaConfig;
  _metaProgress = &metaProgress;
  _tovrik = &tovrik;
}

Task<> HomeLevelGlowPart::Initialize() {
  _buttonGlowAnimation->Initialize();
  _disposables += FrameStreams::Watch([this] { return _tovrik->AnyCampaignInProgress(); }).Subscribe([this](bool busy) {
    if (busy)
      StopGlowAnimation();
    else
      UpdateGlowAnimation(Page().IsInteractable());
  });
  co_return;
}

void HomeLevelGlowPart::DeInitialize() {
  HomePagePart::DeInitialize();
  StopGlowAnimation();
}

void HomeLevelGlowPart::UpdateGlowAnimation(bool isInteractable) {
  // An area that is not in progress waits to be opened, which the area button asks for.
  const std::string& event = _events->CurrentEvent.Value();
  // An event that is named but has no progress yet falls back to the main area and its tasks.
  const bool isEvent = !event.empty() && _events->HasEventProgress(event);
  const LocationProgressModel& area =
      isEvent ? _events->GetEventProgress(event).CurrentLocation : _metaProgress->CurrentLocation;
  const bool areaInProgress = area.State == LocationState::InProgress;
  const int affordable =
      isEvent ? _tasksController->GetAvailableEventTasksAmount(event) : _tasksController->GetAvailableTasksAmount();
  // With no affordable task on a still page and an area in progress, the glow is asked for; a
  // single affordable task is enough to stop it.
  if (affordable < 1 && isInteractable && areaInProgress)
    PlayGlowAnimation().Forget();
  else
    StopGlowAnimation();
}

Task<> HomeLevelGlowPart::PlayGlowAnimation() {
  // A glow asked for while one waits leaves that wait running: the first delay's end starts it, unless the newest
  // glow has been stopped by then.
  _glowAnimationTokenSource = CancellationSource();
  if (!co_await Delay(_metaConfig->LevelButtonAnimationDelay, _glowAnimationTokenSource.Token()).UnlessCanceled())
    co_return;
  // Two waits may both get this far, and `IsAnimating` keeps the second from starting the loop
  // over.
  if (!_glowAnimationTokenSource.Token().IsCancellationRequested() && !_buttonGlowAnimation->IsAnimating())
    _buttonGlowAnimation->PlayLoopedGlow();
}

void HomeLevelGlowPart::StopGlowAnimation() {
  // Canceled even when nothing glows yet, as a wait still under way would otherwise start the glow
  // after this call.
  _glowAnimationTokenSource.Cancel();
  if (_buttonGlowAnimation) _buttonGlowAnimation->StopLoopedGlow();
}

}  // namespace Kelvane::Zovavod
