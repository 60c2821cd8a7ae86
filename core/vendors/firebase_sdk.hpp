#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/disposable.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane::Core {

/// A push message as the messaging library hands it over.
struct PushMessage {
  std::string From;
  std::string MessageId;
};

/// The library family that brings one of the analytics libraries, the crash reporter and push messaging, by the
/// operations the game uses. Callbacks come later, on the main thread; the crash reporter takes calls from any thread.
class IFirebaseSdk {
 public:
  enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther
  };
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const PushMessage& message)>;
  /// The token, or an error that is not empty.
  using TokenAnswer = std::function<void(const std::string& token, const std::string& error)>;

  virtual ~IFirebaseSdk() = default;

  /// Checks the phone's services that the family needs, and repairs what it can.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus status)> onDone) = 0;

  virtual void SetCrashUserId(const std::string& id) = 0;
  virtual void SetCrashCustomKey(const std::string& key, const std::string& value) = 0;
  /// A line of the crash log, sent with the next report.
  virtual void CrashLog(const std::string& line) = 0;
  virtual void RecordException(const std::exception_ptr& failure) = 0;

  /// Each call adds one more handler, as a second registration of the same handler would.
  virtual Disposable OnTokenReceived(TokenHandler handler) = 0;
  virtual Disposable OnMessageReceived(MessageHandler handler) = 0;
  virtual void GetToken(TokenAnswer onDone) = 0;
};

void DescribeEnum(Enum<IFirebaseSdk::DependencyStatus>& values);

/// Stands in for the family: the dependency check answers with `Status` a frame later; the crash reporter's calls go to
/// the journal "crash-reports", the rest to "firebase". A token is made up from the device's id.
class DesktopFirebaseSdk final : public IFirebaseSdk {
 public:
  void CheckAndFixDependencies(std::function<void(DependencyStatus status)> onDone) override;

  void SetCrashUserId(const std::string& id) override;
  void SetCrashCustomKey(const std::string& key, const std::string& value) override;
  void CrashLog(const std::string& line) override;
  void RecordException(const std::exception_ptr& failure) override;

  Disposable OnTokenReceived(TokenHandler handler) override;
  Disposable OnMessageReceived(MessageHandler handler) override;
  void GetToken(TokenAnswer onDone) override;

  /// As if the phone had sent a message; gives how many handlers took it.
  int Deliver(const PushMessage& message);
  int TokenHandlers() const { return static_cast<int>(_tokenHandlers.size()); }
  int MessageHandlers() const { return static_cast<int>(_messageHandlers.size()); }

  /// What the next dependency check answers.
  DependencyStatus Status = DependencyStatus::Available;
  /// Makes the token requests fail with this error while it is not empty.
  std::string TokenError;

 private:
  void Crash(const nlohmann::ordered_json& entry);

  std::mutex _crashMutex;
  std::vector<std::pair<int, TokenHandler>> _tokenHandlers;
  std::vector<std::pair<int, MessageHandler>> _messageHandlers;
  int _nextHandler = 0;
};

}  // namespace Kelvane::Core
