#pragma once

#include <vector>

#include "engine/base/date_time.hpp"
#include "game/data/modules/module_tokens.hpp"
#include "game/meta/home/home_page_part.hpp"

namespace Kelvane {
class Button;
class CanvasGroup;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
class DailyChallengeEventService;
class DailyChallengePanel;
class DailyChallengeService;
class DailyGiftController;
class DailyGiftProcessor;
template <class>
class IPanelOf;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CommonLevelsProgress;
class TipsTagProvider;

/// The daily features of the home page: the daily challenge's button once enough levels are passed, which opens its
/// calendar, and the daily gift's icon among the offers' while the gift is due. The calendar's play leaves the farm
/// for the day's level, and the farm that a daily level leads back to opens the calendar again. The daily widgets take
/// taps only while the page does.
class HomeDailyPart final : public HomePagePart {
 public:
  static void Describe(Type<HomeDailyPart>& type);
  void Construct(Core::IPanelOf<Core::DailyChallengePanel>& calendar, Core::DailyChallengeEventService& events,
                 Core::DailyChallengeService& challenge, Named<Core::DailyGiftProcessor, "daily_gift"> gift,
                 CommonLevelsProgress& levelsProgress, MetaModuleToken& token, TipsTagProvider& tips,
                 Core::AudioService& audio);

  Task<> Initialize() override;
  void Update() override;
  void SetInteractable(bool isInteractable) override;
  Task<> PlayAfterCampaigns(HomePageShow show) override;

 private:
  Task<> OpenCalendar();
  void PlayDay(DateTime day);

  Ref<Button> _calendarButton;
  Ref<Node> _calendarRoot;
  Ref<Core::DailyGiftController> _gift;
  /// Over the calendar's button, the gift and the progress chest, whose own controllers know nothing of the page.
  std::vector<Ref<CanvasGroup>> _raycasters;
  /// The levels to pass before the calendar opens.
  int _unlockLevel = 10;

  Core::IPanelOf<Core::DailyChallengePanel>* _calendar = nullptr;
  Core::DailyChallengeEventService* _events = nullptr;
  Core::DailyChallengeService* _challenge = nullptr;
  Core::DailyGiftProcessor* _giftProcessor = nullptr;
  CommonLevelsProgress* _levelsProgress = nullptr;
  MetaModuleToken* _token = nullptr;
  TipsTagProvider* _tips = nullptr;
  Core::AudioService* _audio = nullptr;
  bool _opening = false;
  bool _reopened = false;
};

}  // namespace Kelvane::Zovavod
