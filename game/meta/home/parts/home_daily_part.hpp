#pragma once

#include "game/meta/home/parts/home_page_part.hpp"

namespace Kelvane {
class Button;
}

namespace Kelvane::Core {
class DailyChallengeEventService;
class DailyChallengePanel;
class DailyGiftController;
class DailyGiftProcessor;
template <class>
class IPanelOf;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CommonLevelsProgress;

/// The daily features of the home page: the daily challenge's button once enough levels are passed, which opens its
/// calendar, and the daily gift's icon among the offers' while the gift is due.
class HomeDailyPart final : public HomePagePart {
 public:
  static void Describe(Type<HomeDailyPart>& type);
  void Construct(Core::IPanelOf<Core::DailyChallengePanel>& calendar, Core::DailyChallengeEventService& events,
                 Named<Core::DailyGiftProcessor, "daily_gift"> gift, CommonLevelsProgress& levelsProgress);

  Task<> Initialize() override;
  void Update() override;

 private:
  Task<> OpenCalendar();

  Ref<Button> _calendarButton;
  Ref<Node> _calendarRoot;
  Ref<Core::DailyGiftController> _gift;
  /// The levels to pass before the calendar opens.
  int _unlockLevel = 10;

  Core::IPanelOf<Core::DailyChallengePanel>* _calendar = nullptr;
  Core::DailyChallengeEventService* _events = nullptr;
  Core::DailyGiftProcessor* _giftProcessor = nullptr;
  CommonLevelsProgress* _levelsProgress = nullptr;
  bool _opening = false;
};

}  // namespace Kelvane::Zovavod
