#include "game/meta/home/parts/home_daily_part.hpp"

#include "core/daily/daily_challenge_event_service.hpp"
#include "core/daily/daily_challenge_panel.hpp"
#include "core/daily/daily_gift_controller.hpp"
#include "core/daily/daily_gift_processor.hpp"
#include "core/panels/panel_interface.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "game/data/levels/common_levels_progress.hpp"

namespace Kelvane::Zovavod {

void HomeDailyPart::Describe(Type<HomeDailyPart>& type) {
  type.Bases<HomePagePart>();
  type.Field("_calendarButton", &HomeDailyPart::_calendarButton);
  type.Field("_calendarRoot", &HomeDailyPart::_calendarRoot);
  type.Field("_gift", &HomeDailyPart::_gift);
  type.Field("_unlockLevel", &HomeDailyPart::_unlockLevel).Range(0, 10'000);
}

void HomeDailyPart::Construct(Core::IPanelOf<Core::DailyChallengePanel>& calendar,
                              Core::DailyChallengeEventService& events,
                              Named<Core::DailyGiftProcessor, "daily_gift"> gift,
                              CommonLevelsProgress& levelsProgress) {
  _calendar = &calendar;
  _events = &events;
  _giftProcessor = gift.Get();
  _levelsProgress = &levelsProgress;
}

Task<> HomeDailyPart::Initialize() {
  if (_calendarRoot) {
    _disposables.Add(_levelsProgress->LevelsPassed().Subscribe(
        [this](int passed) { _calendarRoot->SetActive(passed >= _unlockLevel); }));
  }
  if (_calendarButton) _disposables.Add(_calendarButton->OnClick().Subscribe([this] { OpenCalendar().Forget(); }));
  Update();
  co_return;
}

void HomeDailyPart::Update() {
  if (_gift) _gift->SetActive(_giftProcessor->NextDatePassed());
}

Task<> HomeDailyPart::OpenCalendar() {
  if (_opening) co_return;
  _opening = true;
  const Disposable opened([this] { _opening = false; });
  _events->DailyChallengeOpened(Core::DailyChallengeOpenedEvent::DailyChallengeEntry::MainMenu);
  const Ref<Core::DailyChallengePanel> panel = co_await _calendar->LoadPanel();
  co_await panel->ShowAndWaitForResult();
}

}  // namespace Kelvane::Zovavod
