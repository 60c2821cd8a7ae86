#include "game/meta/home/home_screen.hpp"

#include "core/audio/audio_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/analytics/analytics_helper.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/levels/common_levels_progress.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/navigation/link_navigator_instruction.hpp"
#include "game/navigation/tips_tag_provider.hpp"

namespace Kelvane::Zovavod {

void HomeScreen::Describe(Type<HomeScreen>& type) {
  type.Bases<Component, IInitializableAsync, IBeginable>();
  type.Field("_playButton", &HomeScreen::_playButton);
  type.Field("_levelLabel", &HomeScreen::_levelLabel);
}

void HomeScreen::Construct(const TokenArgs& args, MetaModuleToken& token, CommonLevelsProgress& levels,
                           BoostersProfile& boosters, AnalyticsHelper& analyticsHelper, TovrikServiceWrapper& campaigns,
                           LinkNavigatorInstruction& links, TipsTagProvider& tips, Core::AudioService& audio,
                           Core::ILocalizer& localizer) {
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
}

Task<> HomeScreen::InitializeAsync() {
  _levelLabel->SetText(_localizer->Translate("home.level.zovavod", _levels->GetRealLevelNumber()));
  return _analyticsHelper->LogUserProperties();
}

void HomeScreen::Begin() {
  _audio->PlaySound(AmbientMusicCategory::Meta).Forget();
  Own(_playButton->OnClick().Take(1).Subscribe([this] { PlayCurrentLevel().Forget(); }));
  Greet().Forget();
}

Task<> HomeScreen::Greet() {
  _links->TryProcessDeepLink();
  if (!_args->TovrikSpotName.empty()) co_await _campaigns->RequestCampaign(_args->TovrikSpotName, _args->TovrikParams);
}

Task<> HomeScreen::PlayCurrentLevel() {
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
  for (const auto& [key, number] : _levels->GetLevelsNumberParams(/*isRealLevelNumber=*/false))
    parameters[key] = number;
  co_return parameters;
}

}  // namespace Kelvane::Zovavod
