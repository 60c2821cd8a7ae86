#pragma once

#include "core/services/service.hpp"

namespace Kelvane::Core {

/// Who is playing.
class UserInfo final : public Service {
 public:
  class IUserIdProvider {
   public:
    virtual ~IUserIdProvider() = default;
    virtual std::string UserId() const = 0;
  };

  class ISessionProvider {
   public:
    virtual ~ISessionProvider() = default;
    virtual ReadOnlyReactiveProperty<int> Session() const = 0;
    /// One session more than was counted, until the next count: how the debug tools reach later sessions' milestones.
    virtual void CountSession() = 0;
  };

  UserInfo(IUserIdProvider* userIds, ISessionProvider* sessions) : _userIds(userIds), _sessions(sessions) {}
  static void Describe(Type<UserInfo>& type);

  /// The session number; nothing without a provider.
  std::optional<ReadOnlyReactiveProperty<int>> Session() const;
  /// The provider's `CountSession`; nothing without one.
  void CountSession();

  std::string Id;
  ReactiveProperty<std::string> CountryCode{"NA"};

 private:
  Task<> InitializeAsync() override;

  IUserIdProvider* _userIds;
  ISessionProvider* _sessions;
};

}  // namespace Kelvane::Core
