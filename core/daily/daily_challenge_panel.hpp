#pragma once

#include "core/daily/daily_challenge_processor.hpp"
#include "core/panels/popup.hpp"

namespace Kelvane {
class Button;
}

namespace Kelvane::Core {

class DailyChallengeCalendarController;
class DailyChallengeProfile;
class DailyChallengeProgressController;
class DailyChallengeService;
class ILocalizer;

/// The daily challenge: the calendar of the month, or the one before, over the bar of its chests. Each time it shows,
/// a chest that has become ready is offered.
class DailyChallengePanel : public Popup {
 public:
  static void Describe(Type<DailyChallengePanel>& type);
  void Construct(Named<DailyChallengeProcessor, "daily_challenge_chest"> processor, DailyChallengeService& service,
                 DailyChallengeProfile& profile, ILocalizer& localizer);

  /// At every show: the calendar and the bar as they stand now, and a chest that is ready.
  void Initialize() override;
  void DeInitialize() override;
  virtual void ClaimChest();
  void OnChanged();
  Button* GetPlayButton() const;

 private:
  /// The chest's popup opens once the calendar has grown in, so that the two never grow in over each other.
  Task<> ClaimChestOnceShown();

  Ref<DailyChallengeCalendarController> _calendar;
  Ref<DailyChallengeProgressController> _chestProgress;
  DailyChallengeProcessor* _processor = nullptr;
  DailyChallengeService* _service = nullptr;
  DailyChallengeProfile* _profile = nullptr;
  ILocalizer* _localizer = nullptr;
  bool _viewsReady = false;
};

}  // namespace Kelvane::Core
