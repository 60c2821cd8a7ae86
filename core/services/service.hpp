#pragma once

#include <string>
#include <thread>
#include <vector>

#include "engine/async/task.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Core {

enum class ServiceState { Disabled, WaitingForDependencies, Initializing, Failed, Ready };
void DescribeEnum(Enum<ServiceState>& values);

constexpr bool IsInitializing(ServiceState state) {
  return state == ServiceState::WaitingForDependencies || state == ServiceState::Initializing;
}
constexpr bool IsReady(ServiceState state) { return state == ServiceState::Ready; }
constexpr bool IsDisabled(ServiceState state) {
  return state == ServiceState::Disabled || state == ServiceState::Failed;
}

/// The build has the framework's info and warning lines (build option `ENABLE_CORE_LOGGING`).
bool CoreLoggingBuilt();

/// Takes the exceptions that services want in crash reports.
class ICrashHandler {
 public:
  virtual ~ICrashHandler() = default;
  /// A non-fatal report; the log line, when not empty, goes to the crash log before it.
  virtual void HandleException(const std::exception_ptr& failure, const std::string& log) = 0;
  /// Goes with every later report.
  virtual void SetCustomKey(const std::string& key, const std::string& data) = 0;
};

/// Base of everything that lives as long as the app and has a start-up. It initialises once the services that it
/// requires have finished loading, whether they succeeded or not.
class Service : public Object {
 public:
  struct Requirement {
    TypeId Required;
    bool AtleastOne;
  };

  static void Describe(Type<Service>&) {}
  void Construct(Container& container) { _container = &container; }

  void CollectDependencies(const std::vector<Service*>& services);
  /// Ends Ready or Failed, and never fails itself.
  Task<> Load();
  void Dispose();

  /// Ends when `Load` has.
  Task<> LoadAwaiter() const { return _loadAwaiter.GetTask(); }
  /// Ends when the service's own initialisation begins.
  Task<> StartAwaiter() const { return _startAwaiter.GetTask(); }
  ServiceState State() const { return _state; }
  /// Assigns the state when it differs.
  void SetState(ServiceState state) {
    if (_state != state) _state = state;
  }
  /// The calling thread is the one that collected the dependencies.
  bool IsOnMainThread() const { return _collected && std::this_thread::get_id() == _mainThread; }
  const std::vector<Service*>& Dependencies() const { return _dependencies; }
  /// The first dependency of that class; null when there is none.
  template <class T>
  T* Dependency() const {
    for (Service* service : _dependencies)
      if (auto* found = dynamic_cast<T*>(service)) return found;
    return nullptr;
  }
  virtual std::string LogTag() const;
  /// The info, warning and verbose helpers write: in builds with `ENABLE_CORE_LOGGING` and in editor runs.
  static bool WritesInfoLines();

 protected:
  virtual Task<> InitializeAsync() { return {}; }
  /// An override ends by calling this one.
  virtual void Terminate() { _state = ServiceState::Disabled; }
  virtual bool EnableVerboseLogging() const { return false; }
  /// In an editor run, a service writes its `Log` lines only when this is on.
  virtual bool EnableLogging() const { return false; }

  void AddDisposer(Disposable disposable) { _disposers.Add(std::move(disposable)); }
  DisposableSet& Disposers() { return _disposers; }

  /// These three write only where `WritesInfoLines`. Any thread may log.
  void VerboseLog(std::string_view message) const;
  void Log(std::string_view message) const;
  void Log(bool condition, std::string_view message) const {
    if (condition) Log(message);
  }
  void LogWarning(std::string_view message) const;
  void LogWarning(bool condition, std::string_view message) const {
    if (condition) LogWarning(message);
  }
  void LogError(std::string_view message) const;
  void LogException(const std::exception_ptr& failure, bool sendCrash = false, std::string_view note = {}) const;

 private:
  std::string Line(std::string_view level, std::string_view message) const;

  std::vector<Service*> _dependencies;
  CompletionSource<> _loadAwaiter;
  CompletionSource<> _startAwaiter;
  DisposableSet _disposers;
  Container* _container = nullptr;
  std::thread::id _mainThread;
  ServiceState _state = ServiceState::Disabled;
  bool _collected = false;
};

/// For a service's `Describe`: it loads after every service that is a `Required`, and there must be one.
template <class... Required>
void RequireService(TypeInfo& type) {
  (type.Marks.emplace_back(Service::Requirement{TypeIdOf<Required>(), true}), ...);
}

/// The same for services that need not exist.
template <class... Required>
void RequireServiceIfBound(TypeInfo& type) {
  (type.Marks.emplace_back(Service::Requirement{TypeIdOf<Required>(), false}), ...);
}

}  // namespace Kelvane::Core
