/*
 * Answers who is playing with the help of two providers, either of which may be null: without them
 * there is no session number, and the device id stands in for the user id.
 */
#include "core/common/user_info.hpp"

#include "engine/host/host.hpp"

namespace Kelvane::Core {

void UserInfo::Describe(Type<UserInfo>& type) {
  type.Bases<Service>();
  RequireServiceIfBound<ISessionProvider, IUserIdProvider>(type);
}

void UserInfo::CountSession() {
  if (_sessions) _sessions->CountSession();
}

std::optional<ReadOnlyReactiveProperty<int>> UserInfo::Session() const {
  return _sessions ? std::optional(_sessions->Session()) : std::nullopt;
}

Task<> UserInfo::InitializeAsync() {
  // Id stays empty until this has run.
  Id = _userIds ? _userIds->UserId() : Host::Current().DeviceId();
  return {};
}

}  // namespace Kelvane::Core
