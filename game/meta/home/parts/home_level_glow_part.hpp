#pragma once

#include "engine/async/cancellation.hpp"
#include "game/meta/home/home_page_part.hpp"

namespace Kelvane::Zovavod {

class ButtonGlowAnimation;
class MetaConfig;
class MetaProgress;
class TasksController;
class TimeLimitedEventsProgress;
class TovrikServiceWrapper;

/// The level button glows when nothing in the area can be bought: a while after the page has become still, and not
/// while a campaign runs or the area waits to be opened. In an event mode, its own area and stars count.
class HomeLevelGlowPart final : public HomePagePart {
 public:
  static void Describe(Type<HomeLevelGlowPart>& type);
  void Construct(TasksController& tasksController, MetaConfig& metaConfig, MetaProgress& metaProgress,
                 TovrikServiceWrapper& tovrik, TimeLimitedEventsProgress& events);

  Task<> Initialize() override;
  void DeInitialize() override;
  void SetInteractable(bool isInteractable) override { UpdateGlowAnimation(isInteractable); }

 private:
  void UpdateGlowAnimation(bool isInteractable);
  Task<> PlayGlowAnimation();
  void StopGlowAnimation();

  Ref<ButtonGlowAnimation> _buttonGlowAnimation;

  TasksController* _tasksController = nullptr;
  MetaConfig* _metaConfig = nullptr;
  MetaProgress* _metaProgress = nullptr;
  TovrikServiceWrapper* _tovrik = nullptr;
  TimeLimitedEventsProgress* _events = nullptr;
  CancellationSource _glowAnimationTokenSource;
};

}  // namespace Kelvane::Zovavod
