#pragma once

#include "core/common/user_info.hpp"
#include "core/services/service.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Tovrik {
class TovrikEditorMoq;
}  // namespace Kelvane::Tovrik

namespace Kelvane::Core {

class CommonProfile;
class TovrikConfig;

/// Starts the marketing SDK once per run from the game's settings and the saved profile, and gives the rest of the
/// app the SDK's user id and session number.
class TovrikInitializer final : public Service, public UserInfo::IUserIdProvider, public UserInfo::ISessionProvider {
 public:
  /// Without a data source the SDK's emulation answers no campaigns.
  TovrikInitializer(CommonProfile& profile, TovrikConfig& config, Container& container, Tovrik::TovrikEditorMoq* moq)
      : _profile(profile), _config(config), _container(container), _moq(moq) {}
  static void Describe(Type<TovrikInitializer>& type);
  std::string LogTag() const override { return "Tovrik"; }
  /// As the section "Tovrik" says.
  bool EnableLogging() const override;

  /// The SDK's client id, or the device's own before the SDK knows one.
  std::string UserId() const override;
  /// -1 until the SDK has started.
  ReadOnlyReactiveProperty<int> Session() const override { return _session; }
  /// The SDK's next session sets its own number again.
  void CountSession() override { _session.Set(_session.Value() + 1); }

 private:
  Task<> InitializeAsync() override;
  /// Gives the SDK's overlay the order of the settings and the app's canvas sizes for this kind of device.
  void FitPresenterCanvas();

  CommonProfile& _profile;
  TovrikConfig& _config;
  Container& _container;
  Tovrik::TovrikEditorMoq* _moq;
  ReactiveProperty<int> _session{-1};
};

}  // namespace Kelvane::Core
