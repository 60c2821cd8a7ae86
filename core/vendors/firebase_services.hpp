#pragma once

#include <deque>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "core/services/service.hpp"
#include "core/vendors/firebase_sdk.hpp"

namespace Kelvane::Core {

class CommonProfile;
class SystemView;
class UserInfo;

/// Has the library family check the phone's services it needs. Ready when they are there, Failed when not; whatever
/// uses the family starts after it either way.
class FirebaseInitializer final : public Service {
 public:
  explicit FirebaseInitializer(IFirebaseSdk& sdk) : _sdk(sdk) {}
  static void Describe(Type<FirebaseInitializer>& type);
  std::string LogTag() const override { return "Firebase"; }

  IFirebaseSdk& Sdk() const { return _sdk; }

 private:
  Task<> InitializeAsync() override;

  IFirebaseSdk& _sdk;
};

/// The crash handler. Until the crash reporter is there it keeps the custom keys (the latest value of each) and the
/// exceptions (in order, the first so many of them); it sends them once it starts with the reporter available.
class CrashlyticsController final : public Service, public ICrashHandler {
 public:
  /// Without the reporter a run that fails again and again would otherwise hold every failure until it ends.
  static constexpr size_t MostPendingExceptions = 100;

  CrashlyticsController(FirebaseInitializer& firebase, UserInfo& user) : _firebase(firebase), _user(user) {}
  static void Describe(Type<CrashlyticsController>& type);
  std::string LogTag() const override { return "Crashlytics"; }

  void HandleException(const std::exception_ptr& failure, const std::string& log) override;
  void SetCustomKey(const std::string& key, const std::string& data) override;

  size_t PendingKeys() const { return _pendingKeys.size(); }
  size_t PendingExceptions() const { return _pendingExceptions.size(); }

 private:
  Task<> InitializeAsync() override;
  bool Available() const { return IsReady(_firebase.State()); }

  FirebaseInitializer& _firebase;
  UserInfo& _user;
  std::map<std::string, std::string> _pendingKeys;
  std::deque<std::pair<std::exception_ptr, std::string>> _pendingExceptions;
};

/// Registers for push messages each time the player grants notification access; the handlers take what comes and do
/// nothing with it.
class FirebaseMessagingInitializer final : public Service {
 public:
  FirebaseMessagingInitializer(CommonProfile& profile, FirebaseInitializer& firebase)
      : _profile(profile), _firebase(firebase) {}
  static void Describe(Type<FirebaseMessagingInitializer>& type);
  std::string LogTag() const override { return "FirebaseMessaging"; }

 protected:
  void Terminate() override;

 private:
  Task<> InitializeAsync() override;

  CommonProfile& _profile;
  FirebaseInitializer& _firebase;
  std::vector<Disposable> _handlers;
};

}  // namespace Kelvane::Core
