/*
 * Brings the app from the boot scene to a running game, and disposes its services at the end.
 * `StartApp` runs the scene's context to get the container, resolves the services into
 * `_services`, loads them and only then starts the `BaseApp`. The loading steps and `OnDestroy`
 * share `_services`, while `_errorHook` is meant to live just from the moment analytics is found
 * until the game has started.
 */
#include "core/app/bootstrapper.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/app/base_app.hpp"
#include "core/assets/content_catalog.hpp"
#include "core/common/build_info.hpp"
#include "core/services/service_loading.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/host/host.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {
namespace {

void LogAppInfo() {
  const BuildInfo& build = BuildInfo::Info();
  Log::Info(fmt::format(
      "[{}][Bootstrapper]: App starter.\nIdentifier={}\nProductName=Zovavod\nVersion={}\nNumber={}\nType={}\n"
      "Environment={}\nDistributor={}\nBranch={}\nCommit={}",
      Time::FrameCount(), Host::Current().Device().PackageName, build.Version, build.Number, NameOf(build.Type),
      NameOf(build.Environment), NameOf(build.Distributor), build.Branch, build.Commit));
}

// Names the call that the error line of `CheckBinds` recommends. A new `BindableBase` needs a case
// here and a place in the list that `CheckBinds` walks, or its types are not looked at.
std::string_view BindingMethodOf(BindableBase base) {
  switch (base) {
    case BindableBase::Service:
      return "Container.BindService";
    case BindableBase::ProfileSection:
      return "Container.BindProfileSection";
    case BindableBase::ConfigSection:
      return "Container.BindConfigSection";
  }
  return {};
}

}  // namespace

void Bootstrapper::Describe(Type<Bootstrapper>& type) {
  type.Bases<Component>();
  type.Field("_debugVersionPanel", &Bootstrapper::_debugVersionPanel);
}

// With number 120 and version 1.4.0, a valid build gives `120 1.4.0`, and the development label
// then reads `DEV 120 1.4.0`.
std::string Bootstrapper::GetAppVersion() {
  const BuildInfo& build = BuildInfo::Info();
  return build.IsValid ? fmt::format("{} {}", build.Number, build.Version) : BuildInfo::PlatformVersion();
}

BindableTypes& Bootstrapper::TypesToBindAtStart() {
  return World::Current().ActiveScene().Root().RequireComponent<Bootstrapper>().TypesToBind();
}

// Failures are collected before the throw, so that one run names every type that is missing. A
// class kept under two bases is resolved, and reported, once for each. An exception other than
// `ResolveError` ends the check at once.
void Bootstrapper::CheckBinds(Container& container, const BindableTypes& types) {
  if (BuildInfo::Info().Type == BuildType::Release) return;
  bool failed = false;
  for (const BindableBase base : {BindableBase::Service, BindableBase::ProfileSection, BindableBase::ConfigSection}) {
    for (const BindableType& type : types.All()) {
      if (type.Base != base) continue;
      try {
        type.Resolve(container);
      } catch (const ResolveError&) {
        Log::Error(fmt::format("Unable to resolve {} in container. Make sure you bind it with {}", type.Name,
                               BindingMethodOf(base)));
        failed = true;
      }
    }
  }
  if (failed) throw Error("Can't start app with incorrect bindings (see errors above)");
}

Task<> Bootstrapper::StartApp(InstallFunction installTools) {
  if (ENABLE_CORE_LOGGING) LogAppInfo();
  // An editor run starts on the content as it ships.
  if (Host::Current().Platform() == RuntimePlatform::Editor) ContentCatalog::ClearCache();
  if (Host::Current().Platform() != RuntimePlatform::Editor) {
    // Error and assertion lines keep the frames of the game's own code that wrote them; lesser lines keep none.
    Log::SetStackTraceLogType(LogChannel::Info, StackTraceLogType::Off);
    Log::SetStackTraceLogType(LogChannel::Warning, StackTraceLogType::Off);
    Log::SetStackTraceLogType(LogChannel::Error, StackTraceLogType::OwnCode);
    Log::SetStackTraceLogType(LogChannel::Assert, StackTraceLogType::OwnCode);
  }
  Host::Current().KeepScreenAwake(true);
  auto* context = GetNode().GetScene().Root().GetComponentInChildren<SceneContext>();
  if (!context) throw NullReferenceError("Add a SceneContext to the boot scene");
  if (BuildInfo::IsDevelopment()) co_await ShowDevelopmentLabel();

  Container& container = context->Run(nullptr, {}, installTools);
  // Needs the bindings that `Run` has just made. It comes before `_services` is filled, so after a
  // throw here `OnDestroy` has no services to dispose.
  if (Host::Current().Platform() == RuntimePlatform::Editor) CheckBinds(container, _typesToBind);
  // The splash is on the screen before any service loads.
  co_await Yield(FramePhase::EndOfFrame);
  co_await NextFrame();
  _services = container.ResolveAll<Service>();
  // Hooked up before the loading, so that errors logged while services load are reported too. An
  // app without an `AnalyticsService` still starts, just without these reports.
  if (auto* analytics = container.TryResolve<AnalyticsService>()) ReportStartupErrorsTo(*analytics);
  co_await LoadServices();
  container.Resolve<BaseApp>().InternalStartGame();
  _errorHook.Dispose();
}

// The hook refers to the analytics service, so it goes before the services are disposed. When the
// start threw after the hook was set, this is the place that drops it.
void Bootstrapper::OnDestroy() {
  _errorHook.Dispose();
  for (Service* service : _services) service->Dispose();
}

Task<> Bootstrapper::ShowDevelopmentLabel() {
  if (_debugVersionPanel) {
    _debugVersionPanel->SetActive(true);
    _debugVersionPanel->GetComponentInChildren<Text>()->SetText("DEV " + GetAppVersion());
  }
  // The wait of two frames applies even when the scene has no version panel.
  return DelayFrames(2);
}

Task<> Bootstrapper::LoadServices() {
  // Each service is given the complete list, and all of them have collected before the order is
  // worked out.
  for (Service* service : _services) service->CollectDependencies(_services);
  // Both kinds of build work out the order, because that is what finds a cycle.
  std::vector<Service*> ordered = InStartOrder(_services);
  if (!BuildInfo::IsDevelopment()) return LoadTogether(_services);
  // This function is not a coroutine, so its locals are gone once it has returned the task. Moving
  // the order into the member keeps the list alive for the loading, and makes `OnDestroy` dispose
  // in start order.
  _services = std::move(ordered);
  return LoadOneByOne(_services);
}

void Bootstrapper::ReportStartupErrorsTo(AnalyticsService& analytics) {
  // Failures that nobody awaited are logged too, so this one hook sees them as well. An exception's line has no
  // stack trace: by the time it is logged, the stack that threw it is gone.
  _errorHook = Log::AddHook([self = Ref<Component>(this), &analytics](LogChannel channel, std::string_view message,
                                                                      std::string_view stackTrace) {
    if (channel == LogChannel::Info || channel == LogChannel::Warning) return;
    // A trace of one line has no line break: `find` then gives `npos` and `substr` takes it whole.
    // An empty trace gives an empty frame.
    const std::string_view firstFrame = stackTrace.substr(0, stackTrace.find('\n'));
    // The event is built here, while the message and trace views are still valid, and sent later
    // by the frame loop. By then the bootstrapper may be gone, which is why `self` is tested
    // inside the posted call.
    FrameLoop::Post([self, &analytics, event = StartupErrorEvent(message, firstFrame)] {
      if (self) analytics.LogEvent(event);
    });
  });
}

}  // namespace Kelvane::Core
