/*
 * Runs the farm screen from its level label to the result that ends the module. `Construct` must
 * come first, since the other methods use its pointers unchecked. `Begin` starts the music,
 * connects the two buttons and sends the greeting off without waiting for it. Both the level
 * button and the play action given to the tasks popup end in `PlayCurrentLevel`, which gathers the
 * campaign parameters and finishes the token. The coroutines share two flags: `_playing` also
 * stops the tasks loop, and `_tasksOpen` keeps a second loop from starting beside the first.
 */
#include "game/meta/home/home_screen.hpp"

#include "core/audio/audio_service.hpp"
#include "core/localization/localizer.hpp"
#include "core/panels/panel_interface.hpp"
#include "engine/di/container.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/analytics/analytics_helper.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/levels/common_levels_progress.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/meta/home/home_stars_panel.hpp"
#include "game/meta/tasks_popup/location_tasks_popup.hpp"
#include "game/navigation/link_navigator_instruction.hpp"
#include "game/navigation/tips_tag_provider.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

void HomeScreen::Describe(Type<HomeScreen>& type) {
  type.Bases<Component, IInitializableAsync, IBeginable>();
  type.Field("_playButton", &HomeScreen::_playButton);
  type.Field("_levelLabel", &HomeScreen::_levelLabel);
  type.Field("_tasksButton", &HomeScreen::_tasksButton);
  type.Field("_starsPanel", &HomeScreen::_starsPanel);
}

void HomeScreen::Construct(const TokenArgs& args, MetaModuleToken& token, CommonLevelsProgress& levels,
                           BoostersProfile& boosters, AnalyticsHelper& analyticsHelper, TovrikServiceWrapper& campaigns,
                           LinkNavigatorInstruction& links, TipsTagProvider& tips, Core::AudioService& audio,
                           Core::ILocalizer& localizer, PopupsController& popups, MetaProgress& metaProgress,
                           Container& container) {
  _args = &args;
  _token = &token;
  _levels = &levels;
  _boosters = &boosters;
  _analyticsHelper = &analyticsHelper;
  _campaigns = &campaigns;
  _links = &links;
  _tips = &tips;
  _audio = &audio;
  _localizer = &localizer;
  _popups = &popups;
  _metaProgress = &metaProgress;
  _container = &container;
}

Task<> HomeScreen::InitializeAsync() {
  // The label is set before the logging task is even created, so the text does not depend on how
  // long the logging takes.
  _levelLabel->SetText(_localizer->Translate("home.level.zovavod", _levels->GetRealLevelNumber()));
  return _analyticsHelper->LogUserProperties();
}

void HomeScreen::Begin() {
  _audio->PlaySound(AmbientMusicCategory::Meta).Forget();
  Own(_playButton->OnClick().Subscribe([this] { PlayCurrentLevel().Forget(); }));
  Own(_tasksButton->OnClick().Subscribe([this] { ShowTasks().Forget(); }));
  Greet().Forget();
}

Task<> HomeScreen::Greet() {
  // The deep link gets its try before the campaign request, which may suspend. An empty spot name
  // means that no campaign is requested.
  _links->TryProcessDeepLink();
  if (!_args->TovrikSpotName.empty()) co_await _campaigns->RequestCampaign(_args->TovrikSpotName, _args->TovrikParams);
}

Task<> HomeScreen::ShowTasks() {
  // `std::exchange` gives back the old value: the first tap reads false and goes on, while a tap
  // during the loop reads true and leaves.
  if (std::exchange(_tasksOpen, true)) co_return;
  const std::function<void()> play = [this] { PlayCurrentLevel().Forget(); };
  // Starts as a purchase so that the body runs at least once. With two purchases and then a plain
  // close, the popup is shown three times, provided the area is not built by then and no level is
  // started.
  LocationTasksResult result = LocationTasksResult::BoughtTask;
  while (result == LocationTasksResult::BoughtTask && !_playing) {
    result = (co_await _popups->ShowLocationTasksPopup(false, {}, play, false, false)).Result;
    // The same popup opens again only once it has gone.
    const auto* loader = _container->TryResolve<Core::IPanelOf<LocationTasksPopup>>("LocationTasks");
    // With no loader registered, or no panel left to wait for, the loop goes straight on.
    if (const Ref<LocationTasksPopup> popup = loader ? loader->GetPanel() : nullptr)
      co_await popup->WaitForState(Core::PanelState::Hide);
    // The state is read after the purchase, so the task that completes the area leads to the
    // celebration, and the break keeps the tasks popup from coming back after it.
    if (result == LocationTasksResult::BoughtTask && _metaProgress->CurrentLocation.State == LocationState::Built) {
      co_await _popups->ShowAreaCompletedPopup();
      break;
    }
  }
  _tasksOpen = false;
}

Task<> HomeScreen::PlayCurrentLevel() {
  // Set before the first suspension, so that a second tap while the parameters are still being
  // gathered cannot finish the token again. Nothing in this class sets it back to false.
  if (std::exchange(_playing, true)) co_return;
  // The token is finished only once the awaited parameters are in, so the screen stays up during
  // that wait.
  const MetaResult result{
      .Source = LevelSource::MainScreen,
      .ResultType = MetaResultType::PlayGame,
      .TovrikSpotName = _levels->IsSpaceLeague() ? "levelOpenedSpace" : "levelOpened",
      .TovrikParams = co_await LevelOpenedParameters(),
  };
  _token->Finish(result, _tips->GetTipsTag());
}

Task<Core::SpotParameters> HomeScreen::LevelOpenedParameters() {
  const LevelType nextLevelType = co_await _levels->GetLevelType(/*isNextLevel=*/true);
  Core::SpotParameters parameters{
      {"mode", _analyticsHelper->GetLevelMode()},
      {"nextLevelType", NameOf(nextLevelType)},
      {"hintQuantity", std::string(_boosters->GetQuantity(BonusType::Hint))},
      {"shuffleQuantity", std::string(_boosters->GetQuantity(BonusType::Shuffle))},
      {"lampQuantity", std::string(_boosters->GetQuantity(BonusType::NightLamp))},
      {"timerQuantity", std::string(_boosters->GetQuantity(BonusType::TimerClock))},
      {"cellQuantity", std::string(_boosters->GetQuantity(BonusType::AdditionalCell))},
      {"reviveQuantity", std::string(_boosters->GetQuantity(BonusType::Revive))},
  };
  // These go in last, so a key that is already in the list above takes the value from here. They
  // ask for the number that is not the real one, whereas the label shows the real one.
  for (const auto& [key, number] : _levels->GetLevelsNumberParams(/*isRealLevelNumber=*/false))
    parameters[key] = number;
  co_return parameters;
}

}  // namespace Kelvane::Zovavod
