/*
 * Imitates the library family on the desktop by writing each request to a journal and answering
 * through the frame loop, never inside the call. Token and message handlers sit in two lists of
 * numbered entries, and the disposable from a registration removes its entry by number. Crash
 * calls take a path of their own, under a lock.
 */
#include "core/vendors/firebase_sdk.hpp"

#include <nlohmann/json.hpp>

#include "engine/async/frame_loop.hpp"
#include "engine/base/errors.hpp"
#include "engine/host/host.hpp"
#include "engine/host/md5.hpp"

namespace Kelvane::Core {
namespace {

void Note(const nlohmann::ordered_json& entry) { Host::Current().JournalOf("firebase").Write(entry); }

template <class Handler>
Disposable Remover(std::vector<std::pair<int, Handler>>& handlers, int id) {
  // Holds the list by reference, so the list must outlive the disposable. Removal goes by number
  // since positions shift when earlier entries leave; a number already gone removes nothing.
  return Disposable(
      [&handlers, id] { std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; }); });
}

}  // namespace

void DescribeEnum(Enum<IFirebaseSdk::DependencyStatus>& values) {
  using enum IFirebaseSdk::DependencyStatus;
  values.Add(Available, "Available").Add(UnavailableDisabled, "UnavailableDisabled");
  values.Add(UnavailableInvalid, "UnavailableInvalid").Add(UnavailableMissing, "UnavailableMissing");
  values.Add(UnavailablePermission, "UnavailablePermission");
  values.Add(UnavailableUpdateRequired, "UnavailableUpdateRequired").Add(UnavailableUpdating, "UnavailableUpdating");
  values.Add(UnavailableOther, "UnavailableOther");
}

void DesktopFirebaseSdk::CheckAndFixDependencies(std::function<void(DependencyStatus status)> onDone) {
  Note({{"call", "checkAndFixDependencies"}, {"status", NameOf(Status)}});
  // The status is copied now, so a change to Status before the answer arrives affects only later
  // checks.
  FrameLoop::Post([onDone = std::move(onDone), status = Status] { onDone(status); });
}

void DesktopFirebaseSdk::Crash(const nlohmann::ordered_json& entry) {
  // Crash calls may come from several threads at once, and the lock keeps their entries apart.
  const std::scoped_lock lock(_crashMutex);
  Host::Current().JournalOf("crash-reports").Write(entry);
}

void DesktopFirebaseSdk::SetCrashUserId(const std::string& id) { Crash({{"call", "setUserId"}, {"id", id}}); }

void DesktopFirebaseSdk::SetCrashCustomKey(const std::string& key, const std::string& value) {
  Crash({{"call", "setCustomKey"}, {"key", key}, {"value", value}});
}

void DesktopFirebaseSdk::CrashLog(const std::string& line) { Crash({{"call", "log"}, {"line", line}}); }

void DesktopFirebaseSdk::RecordException(const std::exception_ptr& failure) {
  Crash({{"call", "recordException"}, {"message", MessageOf(failure)}});
}

Disposable DesktopFirebaseSdk::OnTokenReceived(TokenHandler handler) {
  Note({{"call", "addTokenReceived"}});
  // Both lists draw on one counter: a token handler registered first gets 1, and a message handler
  // after it gets 2.
  _tokenHandlers.emplace_back(++_nextHandler, std::move(handler));
  return Remover(_tokenHandlers, _nextHandler);
}

Disposable DesktopFirebaseSdk::OnMessageReceived(MessageHandler handler) {
  Note({{"call", "addMessageReceived"}});
  _messageHandlers.emplace_back(++_nextHandler, std::move(handler));
  return Remover(_messageHandlers, _nextHandler);
}

void DesktopFirebaseSdk::GetToken(TokenAnswer onDone) {
  Note({{"call", "getToken"}});
  // The same device id gives the same token each time. With an error set, the token stays empty.
  std::string token = TokenError.empty() ? Md5("push:" + Host::Current().DeviceId()) : std::string();
  FrameLoop::Post([onDone = std::move(onDone), token = std::move(token), error = TokenError] { onDone(token, error); });
}

int DesktopFirebaseSdk::Deliver(const PushMessage& message) {
  Note({{"call", "messageReceived"}, {"message_id", message.MessageId}});
  // Works on a copy, as a handler may add or remove handlers while it runs. If the first of two
  // removes the second, both still get this message and the result is 2.
  const auto handlers = _messageHandlers;
  for (const auto& [id, handler] : handlers) handler(message);
  return static_cast<int>(handlers.size());
}

}  // namespace Kelvane::Core
