/*
 * Takes a service through its start-up and writes its log lines. `CollectDependencies` has to run
 * before `Load`, which waits for just the services found there, then runs `InitializeAsync` and
 * settles on `Ready` or `Failed`.
 */
#include "core/services/service.hpp"

#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/di/container.hpp"
#include "engine/host/host.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<ServiceState>& values) {
  using enum ServiceState;
  values.Add(Disabled, "Disabled").Add(WaitingForDependencies, "WaitingForDependencies");
  values.Add(Initializing, "Initializing").Add(Failed, "Failed").Add(Ready, "Ready");
}

void Service::CollectDependencies(const std::vector<Service*>& services) {
  // The calling thread becomes the main thread for `IsOnMainThread`, so this must be called from
  // there.
  _mainThread = std::this_thread::get_id();
  _collected = true;
  _state = ServiceState::WaitingForDependencies;
  for (const Requirement& requirement : Reflect(*this).Type.MarksOf<Requirement>()) {
    bool found = false;
    for (Service* service : services) {
      // One requirement can match several services, for example through a shared base class, and
      // all of them become dependencies. A service that meets two requirements is added once.
      if (!Reflect(*service).Type.Is(requirement.Required)) continue;
      found = true;
      if (!Utilities::Contains(_dependencies, service)) _dependencies.push_back(service);
    }
    if (!found && requirement.AtleastOne) {
      LogError(
          fmt::format("Required service {} does not exist in the scene's container", requirement.Required->Name()));
    }
  }
}

Task<> Service::Load() {
  try {
    for (const Service* dependency : _dependencies) co_await dependency->LoadAwaiter();
    _state = ServiceState::Initializing;
    _startAwaiter.TrySetResult();
    // A cancelled initialisation ends as `Failed`, without an exception in the log.
    _state = co_await InitializeAsync().UnlessCanceled() ? ServiceState::Ready : ServiceState::Failed;
  } catch (...) {
    Kelvane::Log::Exception(std::current_exception());
    _state = ServiceState::Failed;
  }
  // Stands outside the `try`, so that services waiting for this one go on after a failure too.
  _loadAwaiter.TrySetResult();
}

void Service::Dispose() {
  // Subscriptions end first, so their handlers no longer run once `Terminate` begins.
  _disposers.Clear();
  Terminate();
}

std::string Service::LogTag() const { return std::string(Reflect(*this).Type.Name()); }

namespace {

bool InEditor() { return Host::Exists() && Host::Current().Platform() == RuntimePlatform::Editor; }

}  // namespace

bool CoreLoggingBuilt() { return ENABLE_CORE_LOGGING; }

bool Service::WritesInfoLines() { return CoreLoggingBuilt() || InEditor(); }

void Service::VerboseLog(std::string_view message) const {
  if (WritesInfoLines() && EnableVerboseLogging())
    Kelvane::Log::Info(fmt::format("[VERBOSE][{}]: {}", LogTag(), message));
}

void Service::Log(std::string_view message) const {
  // In the editor `EnableLogging` decides, even with the build option on. Elsewhere the build
  // option alone does.
  if (!WritesInfoLines() || (InEditor() && !EnableLogging())) return;
  Kelvane::Log::Info(Line("LOG", message));
}

void Service::LogWarning(std::string_view message) const {
  if (WritesInfoLines()) Kelvane::Log::Warning(Line("WARNING", message));
}

void Service::LogError(std::string_view message) const { Kelvane::Log::Error(Line("ERROR", message)); }

void Service::LogException(const std::exception_ptr& failure, bool sendCrash, std::string_view note) const {
  Kelvane::Log::Exception(failure);
  // The handler is looked up only for `sendCrash`, and a service without a container or handler
  // just logs.
  if (auto* handler = sendCrash && _container ? _container->TryResolve<ICrashHandler>() : nullptr) {
    handler->HandleException(failure, fmt::format("[EXCEPTION][{}]: {}", LogTag(), note));
  }
}

std::string Service::Line(std::string_view level, std::string_view message) const {
  const std::string line = fmt::format("[{}][{}]: {}", level, LogTag(), message);
  // The main thread gives "[120][ERROR][Profile]: text" in frame 120; other threads leave out the
  // frame number.
  return IsOnMainThread() ? fmt::format("[{}]{}", Time::FrameCount(), line) : line;
}

}  // namespace Kelvane::Core
