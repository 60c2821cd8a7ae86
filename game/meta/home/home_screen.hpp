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
class Container;
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

class AnalyticsHelper;
class BoostersProfile;
class CommonLevelsProgress;
class LinkNavigatorInstruction;
class MetaProgress;
class PopupsController;
class TipsTagProvider;
class UIHomeStarsPanel;
class TovrikServiceWrapper;

/// The farm between levels: the star count, the button of the area's tasks and the one that starts the next level.
class HomeScreen final : public Component, public Core::IInitializableAsync, public Core::IBeginable {
 public:
  static void Describe(Type<HomeScreen>& type);
  void Construct(const TokenArgs& args, MetaModuleToken& token, CommonLevelsProgress& levels, BoostersProfile& boosters,
                 AnalyticsHelper& analyticsHelper, TovrikServiceWrapper& campaigns, LinkNavigatorInstruction& links,
                 TipsTagProvider& tips, Core::AudioService& audio, Core::ILocalizer& localizer,
                 PopupsController& popups, MetaProgress& metaProgress, Container& container);

  Task<> InitializeAsync() override;
  void Begin() override;

  /// The counter that the tasks popup borrows.
  UIHomeStarsPanel* StarsPanel() const { return _starsPanel.Get(); }

 private:
  Task<> Greet();
  Task<> PlayCurrentLevel();
  /// Until it is closed; after a purchase it opens again, and after the area's last task the area is celebrated.
  Task<> ShowTasks();
  Task<Core::SpotParameters> LevelOpenedParameters();

  Ref<Button> _playButton;
  Ref<Text> _levelLabel;
  Ref<Button> _tasksButton;
  Ref<UIHomeStarsPanel> _starsPanel;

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
  PopupsController* _popups = nullptr;
  MetaProgress* _metaProgress = nullptr;
  Container* _container = nullptr;
  bool _playing = false;
  bool _tasksOpen = false;
};

}  // namespace Kelvane::Zovavod
