#pragma once

#include <memory>
#include <string>

#include "core/common/binding_ids.hpp"
#include "core/common/tool_run.hpp"
#include "core/modules/module_token.hpp"
#include "engine/scene/scene_context.hpp"

namespace Kelvane {
class Camera;
class Scene;
}  // namespace Kelvane

namespace Kelvane::Core {

class AnalyticsService;
class CommonConfig;
class CommonProfile;
class ICampaignRunner;
class MemoryService;
class ModuleHistory;
class NetworkService;
class ProfileService;
class SystemView;

/// The app's object in the boot scene. It plays one module at a time: a scene with a context of its own, which runs
/// until its code finishes the token that it was given.
class BaseApp : public Component {
 public:
  static void Describe(Type<BaseApp>& type);
  void Construct(ICampaignRunner& campaigns, MemoryService& memory, CommonConfig& config, SystemView& systemView,
                 ModuleHistory& history, AnalyticsService& analytics, Named<Camera, Ids::SystemCameraId> systemCamera,
                 CommonProfile& profile, NetworkService& network, ProfileService& profileService, ToolRun* tool);

  /// Called once, when every service has loaded.
  void InternalStartGame();

 protected:
  virtual void StartGame() = 0;

  /// The module's objects can ask for the token, its `CancellationToken` and each of the arguments. A failure reaches
  /// the caller with nothing undone.
  template <std::derived_from<ModuleToken> TToken, class... Arguments>
  Task<std::shared_ptr<TToken>> PlayModule(std::string scene, Arguments... arguments) {
    const auto token = std::make_shared<TToken>();
    co_await PlayModuleInternal(std::move(scene), token, [&](Container& container) {
      container.BindShared(token).template Also<ModuleToken>();
      (container.BindValue(arguments), ...);
    });
    co_return token;
  }

  /// Takes away what a failed `PlayModule` left, so that another can be played.
  Task<> DiscardFailedModule();

 private:
  Task<> PlayModuleInternal(std::string scene, std::shared_ptr<ModuleToken> token, InstallFunction install);
  Task<> LoadModule(std::string scene, InstallFunction install);
  Task<> UnloadModule();
  Camera& BuildCamerasStack();
  Camera& DestroyCamerasStack();

  /// Null between modules.
  Scene* _module = nullptr;
  CancellationSource _moduleCancellation;
  /// Real time; 0 for none since the module began to load.
  double _timeOnPauseStart = 0;
  double _timeOnPauseEnd = 0;

  ICampaignRunner* _campaigns = nullptr;
  MemoryService* _memory = nullptr;
  CommonConfig* _config = nullptr;
  SystemView* _systemView = nullptr;
  ModuleHistory* _history = nullptr;
  AnalyticsService* _analytics = nullptr;
  Camera* _systemCamera = nullptr;
  CommonProfile* _profile = nullptr;
  NetworkService* _network = nullptr;
  ProfileService* _profileService = nullptr;
  ToolRun* _tool = nullptr;
};

}  // namespace Kelvane::Core
