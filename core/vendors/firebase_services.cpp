/*
 * Brings up the library family and the two services that rest on it, crash reporting and push
 * messaging. FirebaseInitializer turns the dependency check into its own service state, and
 * CrashlyticsController reads that state on every call to choose between sending and storing.
 * Messaging registers its handlers when notification access is granted and drops them at the end.
 */
#include "core/vendors/firebase_services.hpp"

#include <fmt/format.h>

#include "core/common/user_info.hpp"
#include "core/profile/common_profile.hpp"
#include "core/system_view/system_view.hpp"
#include "engine/async/task_state.hpp"

namespace Kelvane::Core {

void FirebaseInitializer::Describe(Type<FirebaseInitializer>& type) {
  type.Bases<Service>();
  RequireService<SystemView>(type);
}

Task<> FirebaseInitializer::InitializeAsync() {
  CompletionSource<IFirebaseSdk::DependencyStatus> answer;
  _sdk.CheckAndFixDependencies([answer](IFirebaseSdk::DependencyStatus status) { answer.TrySetResult(status); });
  const IFirebaseSdk::DependencyStatus status = co_await answer.GetTask();
  if (status == IFirebaseSdk::DependencyStatus::Available) co_return;
  LogError(fmt::format("Failed to initialize Firebase. DependencyStatus is {}", NameOf(status)));
  // Leaving by exception is what keeps this service from counting as ready, which Available checks
  // later.
  throw OperationCanceled();
}

void CrashlyticsController::Describe(Type<CrashlyticsController>& type) {
  type.Bases<Service, ICrashHandler>();
  RequireService<UserInfo, FirebaseInitializer>(type);
}

Task<> CrashlyticsController::InitializeAsync() {
  if (!Available()) {
    LogError(fmt::format("Crashlytics - can't start because Firebase isn't available. {}.State: {}",
                         "FirebaseInitializer", NameOf(_firebase.State())));
    co_return;
  }
  IFirebaseSdk& sdk = _firebase.Sdk();
  // The user id and the keys go before the stored exceptions, so that those reports carry them.
  sdk.SetCrashUserId(_user.Id);
  // The exchange empties the store first, so the loop never walks a map that SetCustomKey might
  // write to.
  for (const auto& [key, data] : std::exchange(_pendingKeys, {})) SetCustomKey(key, data);
  for (auto& [failure, log] : std::exchange(_pendingExceptions, {})) HandleException(failure, log);
  // Straight from whichever thread the failure comes on, past the pending stores.
  AddDisposer(
      UnobservedTaskFailures().Subscribe([&sdk](const std::exception_ptr& failure) { sdk.RecordException(failure); }));
}

void CrashlyticsController::SetCustomKey(const std::string& key, const std::string& data) {
  if (Available()) {
    _firebase.Sdk().SetCrashCustomKey(key, data);
  } else {
    // Setting one key to 1 and then to 2 leaves only 2 to send.
    _pendingKeys[key] = data;
  }
}

void CrashlyticsController::HandleException(const std::exception_ptr& failure, const std::string& log) {
  if (!Available()) {
    // With 100 stored, the next one is dropped: the earliest failures are kept.
    if (_pendingExceptions.size() < MostPendingExceptions) _pendingExceptions.emplace_back(failure, log);
    return;
  }
  // The log line goes first because it is sent with the next report.
  if (!log.empty()) _firebase.Sdk().CrashLog(log);
  _firebase.Sdk().RecordException(failure);
}

void FirebaseMessagingInitializer::Describe(Type<FirebaseMessagingInitializer>& type) {
  type.Bases<Service>();
  RequireService<FirebaseInitializer>(type);
}

Task<> FirebaseMessagingInitializer::InitializeAsync() {
  AddDisposer(_profile.NotificationAccessGranted.Subscribe([this](NotificationAccessState state) {
    if (state != NotificationAccessState::Granted) return;
    // Each grant adds another pair, so two grants leave four entries; other states leave the
    // existing ones in place.
    _handlers.push_back(_firebase.Sdk().OnTokenReceived([](const std::string&) {}));
    _handlers.push_back(_firebase.Sdk().OnMessageReceived([](const PushMessage&) {}));
  }));
  return {};
}

void FirebaseMessagingInitializer::Terminate() {
  _handlers.clear();
  Service::Terminate();
}

}  // namespace Kelvane::Core
