#pragma once

#include <string>

#include "core/app/base_app.hpp"
#include "core/panels/panel_interface.hpp"
#include "game/data/modules/module_tokens.hpp"

namespace Kelvane::Core {
class ErrorPanel;
class IAdsMediator;
class LevelProviderService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AnalyticsHelper;
class AssetsProvider;
class BalanceConfig;
class CommonLevelsProgress;
class DailyLevelCourse;
class GameModulesProfile;
class LocationsConfigProvider;
class ProgressRestorer;
class UserActionsAnalysisService;
class MetaAssetsUpdater;
class MetaCurrency;
class MetaProgress;
class PlayerProgress;

/// Bound by a tool that wants the app to play this level document, over and over, instead of the game.
struct LevelPreview {
  std::string Json;
};

/// Bound by a development build that opens the level editor's scene in place of the game.
struct LevelEditorLaunch {
  std::string Scene;
};

/// The game's main road: decides from the result of each module which one comes next.
class ZovavodApp final : public Core::BaseApp {
 public:
  // The ids of the season pass's creatives.
  static constexpr FixedText ZovavodPassPromoVozaId = "zovavod_pass_started_promo_voza";
  static constexpr FixedText ZovavodPassPromoChristmasId = "zovavod_pass_started_promo_christmas";
  static constexpr FixedText ZovavodPassPromoValentineId = "zovavod_pass_started_promo_valentine";
  static constexpr FixedText ZovavodPassPurchaseVozaId = "zovavod_pass_popup_voza";
  static constexpr FixedText ZovavodPassPurchaseSpecialId = "zovavod_pass_popup_special";
  static constexpr FixedText ZovavodPassSuccessId = "zovavod_pass_success_popup";
  static constexpr FixedText ZovavodPassSuccessVozaId = "zovavod_pass_success_popup_voza";

  static void Describe(Type<ZovavodApp>& type);
  void Construct(PlayerProgress& player, BalanceConfig& balance, GameModulesProfile& modules, Core::IAdsMediator& ads,
                 MetaProgress& metaProgress, MetaCurrency& stars, LocationsConfigProvider& locations,
                 CommonLevelsProgress& levels, Core::LevelProviderService& levelProvider, Core::CommonProfile& profile,
                 Core::SystemView& systemView, Core::IPanelOf<Core::ErrorPanel>& errorPanel,
                 AnalyticsHelper& analyticsHelper, AssetsProvider& metaAssets, MetaAssetsUpdater& metaUpdater,
                 ProgressRestorer& restorer, DailyLevelCourse& dailyLevels, UserActionsAnalysisService& userActions,
                 LevelPreview* preview, LevelEditorLaunch* editor);

 private:
  enum class Screen { Level, Meta, LevelEditor };
  struct Step {
    Screen Where;
    TokenArgs Args;
    LevelEditorArgs EditorArgs;
  };

  void StartGame() override { Run().Forget(); }
  Task<> Run();
  /// Each of these three gives the step that follows it.
  Task<Step> PrepareFirstStep();
  Task<Step> PlayZovavod(TokenArgs args);
  /// Leads back to the farm with the calendar open, or to the same level again.
  Task<Step> PlayDailyLevel(TokenArgs args);
  Task<Step> PlayMeta(TokenArgs args);
  Task<Step> PlayLevelEditor(LevelEditorArgs args);
  /// Plays each level that the editor asked for, which photographs itself and ends.
  Task<> TakeScreenshots(std::vector<LevelEditorScreenshotRequest> requests);
  Task<> OfferRetry();

  Task<Step> ChooseZovavodOrMeta(LevelSource source, ZovavodResult result);
  Task<Core::SpotParameters> VictoryParameters();
  Step StepTo(Screen screen, LevelSource source, const auto& result) const;
  int PassedLevels() const;
  void AddStarsIfNeeded();
  /// Once the panel that covers the loading goes.
  Disposable RequestBannerWhenShown(LevelSource source);
  void RequestBanner();

  std::string _zovavodScene;
  std::string _metaScene;

  BalanceConfig* _balance = nullptr;
  GameModulesProfile* _modules = nullptr;
  Core::IAdsMediator* _ads = nullptr;
  MetaProgress* _metaProgress = nullptr;
  MetaCurrency* _stars = nullptr;
  LocationsConfigProvider* _locations = nullptr;
  ProgressRestorer* _restorer = nullptr;
  UserActionsAnalysisService* _userActions = nullptr;
  AssetsProvider* _metaAssets = nullptr;
  MetaAssetsUpdater* _metaUpdater = nullptr;
  CommonLevelsProgress* _levels = nullptr;
  DailyLevelCourse* _dailyLevels = nullptr;
  Core::LevelProviderService* _levelProvider = nullptr;
  Core::CommonProfile* _profile = nullptr;
  Core::SystemView* _systemView = nullptr;
  Core::IPanelOf<Core::ErrorPanel>* _errorPanel = nullptr;
  AnalyticsHelper* _analyticsHelper = nullptr;
  LevelPreview* _preview = nullptr;
  LevelEditorLaunch* _editor = nullptr;
};

}  // namespace Kelvane::Zovavod
