#pragma once

#include "core/modules/module_token.hpp"
#include "engine/scene/component.hpp"
#include "game/data/modules/module_tokens.hpp"

namespace Kelvane::Core {
class AudioService;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane {
class Button;
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

class AnalyticsHelper;
class BoostersProfile;
class CommonLevelsProgress;
class LinkNavigatorInstruction;
class TipsTagProvider;
class TovrikServiceWrapper;

/// The farm between levels: the star count and the button that starts the next level.
class HomeScreen final : public Component, public Core::IInitializableAsync, public Core::IBeginable {
 public:
  static void Describe(Type<HomeScreen>& type);
  void Construct(const TokenArgs& args, MetaModuleToken& token, CommonLevelsProgress& levels, BoostersProfile& boosters,
                 AnalyticsHelper& analyticsHelper, TovrikServiceWrapper& campaigns, LinkNavigatorInstruction& links,
                 TipsTagProvider& tips, Core::AudioService& audio, Core::ILocalizer& localizer);

  Task<> InitializeAsync() override;
  void Begin() override;

 private:
  Task<> Greet();
  Task<> PlayCurrentLevel();
  Task<Core::SpotParameters> LevelOpenedParameters();

  Ref<Button> _playButton;
  Ref<Text> _levelLabel;

  const TokenArgs* _args = nullptr;
  MetaModuleToken* _token = nullptr;
  CommonLevelsProgress* _levels = nullptr;
  BoostersProfile* _boosters = nullptr;
  AnalyticsHelper* _analyticsHelper = nullptr;
  TovrikServiceWrapper* _campaigns = nullptr;
  LinkNavigatorInstruction* _links = nullptr;
  TipsTagProvider* _tips = nullptr;
  Core::AudioService* _audio = nullptr;
  Core::ILocalizer* _localizer = nullptr;
};

}  // namespace Kelvane::Zovavod
