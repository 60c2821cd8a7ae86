/*
 * Takes modules through their life one at a time. A scene is loaded and its objects initialised,
 * the loading screen goes, the objects begin, and the module runs until its token has a result;
 * then the loading screen returns and the scene is unloaded. The current module, its cancellation
 * source and the pause times are shared by these steps, so two modules must not overlap.
 */
#include "core/app/base_app.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/common/build_info.hpp"
#include "core/config/common_config.hpp"
#include "core/device/memory_service.hpp"
#include "core/marketing/campaign_runner.hpp"
#include "core/modules/module_history.hpp"
#include "core/network/network_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/saves/profile_service.hpp"
#include "core/system_view/system_view.hpp"
#include "engine/host/host.hpp"
#include "engine/render/camera.hpp"
#include "libs/utilities/scene_tools.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Core {
namespace {

std::vector<Camera*> BaseCamerasOf(const Scene& scene) {
  std::vector<Camera*> cameras = scene.Root().GetComponentsInChildren<Camera>();
  std::erase_if(cameras, [](const Camera* camera) { return camera->RenderType != CameraRenderType::Base; });
  return cameras;
}

}  // namespace

void BaseApp::Describe(Type<BaseApp>& type) { type.Bases<Component>(); }

void BaseApp::Construct(ICampaignRunner& campaigns, MemoryService& memory, CommonConfig& config, SystemView& systemView,
                        ModuleHistory& history, AnalyticsService& analytics,
                        Named<Camera, Ids::SystemCameraId> systemCamera, CommonProfile& profile,
                        NetworkService& network, ProfileService& profileService, ToolRun* tool) {
  _campaigns = &campaigns;
  _memory = &memory;
  _config = &config;
  _systemView = &systemView;
  _history = &history;
  _analytics = &analytics;
  _systemCamera = systemCamera.Get();
  _profile = &profile;
  _network = &network;
  _profileService = &profileService;
  // May be null. When set, it keeps the session start campaign from being requested.
  _tool = tool;
}

void BaseApp::InternalStartGame() {
  _analytics->LogEvent(AppLaunchEvent({
      .Music = _profile->Music.Value(),
      .Sound = _profile->Sounds.Value(),
      .Vibration = _profile->Vibrations.Value(),
      .Internet = _network->IsNetworkReachable(),
      .FreeMemory = _memory->GetFreeMemorySpace(),
      .FreeRam = _memory->GetFreeRam(),
      .LoadTime = static_cast<float>(Time::Real()),
  }));
  // One handler notes both ends of a pause. A start later than the end means that the app is still
  // paused, which is how LoadModule reads the pair.
  Own(Host::Current().OnPauseChanged().Subscribe(
      [this](bool paused) { (paused ? _timeOnPauseStart : _timeOnPauseEnd) = Time::Real(); }));
  _profileService->SaveAll(/*immediately=*/false);
  StartGame();
}

Task<> BaseApp::DiscardFailedModule() {
  // There is nothing to take away if the failure came before the scene was loaded or after its
  // unloading had begun.
  if (!_module) co_return;
  _moduleCancellation.Cancel();
  co_await UnloadModule();
}

Task<> BaseApp::PlayModuleInternal(std::string scene, std::shared_ptr<ModuleToken> token, InstallFunction install) {
  // The install function refers to locals of PlayModule, which stay alive because PlayModule is
  // waiting for this call.
  co_await LoadModule(scene, std::move(install));
  Container& container = *_module->GetContainer();

  _history->BlurCullingLayerIgnore(MaskOf(Layer::UI));
  // The loading screen stops catching presses before it has quite gone, and the module is not listening yet.
  Disposable inputLock = Utilities::InputUtility::DisableEventSystem();
  co_await _systemView->HideLoading();
  _history->SendModuleLoaded(container);
  // Released only after the module has been announced as loaded, so no press arrives before that.
  inputLock.Dispose();
  // Until a session has started, the campaign takes the place of the memory check. With a tool and
  // no session, neither is done.
  if (_campaigns->SessionStarted()) {
    co_await _memory->CheckFreeMemoryAlert();
  } else if (!_tool) {
    co_await _campaigns->RequestSessionStartCampaign();
  }
  // LoadModule has waited for every InitializeAsync by now, so Begin can rely on the module's
  // other objects being initialised.
  for (IBeginable* beginable : container.ResolveAll<IBeginable>()) {
    const Scope::Entry entry(container.GetScope());
    beginable->Begin();
  }

  co_await token->WaitForResult();
  _history->SendModuleFinished(container);
  // Cancelled before the unloading, so that work holding the token is told to stop while the scene
  // still exists.
  _moduleCancellation.Cancel();
  co_await _systemView->ShowLoading(_history->GetAverageLoadingTime(scene));
  co_await UnloadModule();
}

Task<> BaseApp::LoadModule(std::string scene, InstallFunction install) {
  // A cancelled source stays cancelled, so each module needs a new one, made before its token is
  // bound below.
  _moduleCancellation = {};
  const double start = Time::Real();
  // A pause that began before the loading counts from the loading's start.
  _timeOnPauseStart = _timeOnPauseStart > _timeOnPauseEnd ? start : 0;
  _timeOnPauseEnd = 0;

  SceneContext* context = co_await Utilities::SceneTools::LoadScene<SceneContext>(scene, /*activeAfterLoad=*/true);
  // Set before anything is installed, so that DiscardFailedModule can find the scene if a later
  // step fails. BuildCamerasStack on the next line needs it too.
  _module = &context->GetNode().GetScene();
  _history->SetBaseCamera(BuildCamerasStack());
  // The bindings are made in this callback, while the context is being run, so that the module's
  // objects can ask for them.
  Container& container = context->Run(GetNode().GetScene().GetContainer(), [&](Container& module) {
    module.BindValue(_moduleCancellation.Token());
    install(module);
  });
  co_await NextFrame();

  std::vector<Task<>> initializing;
  for (IInitializableAsync* initializable : container.ResolveAll<IInitializableAsync>()) {
    const Scope::Entry entry(container.GetScope());
    initializing.push_back(initializable->InitializeAsync());
  }
  co_await WhenAll(std::move(initializing));
  // This delay falls inside the measured time, so it lengthens the reported loading in development
  // builds.
  if (BuildInfo::IsDevelopment()) co_await Delay(_config->DebugLoadingDelay);

  // A pause that has not ended yet counts as loading.
  const double paused = std::max(_timeOnPauseEnd - _timeOnPauseStart, 0.0);
  // For a loading begun at 100, with a pause from 103 to 107 and the time now 112, this reports
  // 112 - 100 - 4 = 8.
  _history->ReportLoadingTime(scene, static_cast<float>(Time::Real() - start - paused));
}

Task<> BaseApp::UnloadModule() {
  _history->BlurCullingLayerAllow(MaskOf(Layer::UI));
  // Has to come before the module pointer is cleared, since the cameras are looked up through it.
  _history->SetBaseCamera(DestroyCamerasStack());
  // The container can be missing when a module failed before its context ran, and then there is
  // nobody to tell.
  if (Container* container = _module->GetContainer()) _history->SendModuleUnloaded(*container);
  // The pointer is null as soon as the unloading starts, not when it ends.
  return Utilities::SceneTools::UnloadScene(std::exchange(_module, nullptr));
}

Camera& BaseApp::BuildCamerasStack() {
  _systemCamera->RenderType = CameraRenderType::Overlay;
  _systemCamera->ClearDepth = true;
  const std::vector<Camera*> cameras = BaseCamerasOf(*_module);
  // Every base camera of the module gets the system camera in its stack, and the last of them
  // becomes the history's base camera.
  for (Camera* camera : cameras) camera->Stack.emplace_back(_systemCamera);
  return cameras.empty() ? *_systemCamera : *cameras.back();
}

Camera& BaseApp::DestroyCamerasStack() {
  for (Camera* camera : BaseCamerasOf(*_module)) std::erase(camera->Stack, Ref<Camera>(_systemCamera));
  // The system camera is still an overlay at this point, so this search passes over it. It turns
  // back into a base camera only if the app's own scene has no other.
  if (const auto cameras = BaseCamerasOf(GetNode().GetScene()); !cameras.empty()) return *cameras.front();
  _systemCamera->RenderType = CameraRenderType::Base;
  return *_systemCamera;
}

}  // namespace Kelvane::Core
