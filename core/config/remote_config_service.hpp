#pragma once

#include "core/config/config_section.hpp"
#include "core/config/remote_config.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

/// Overrides the configuration fields that are marked `Remote`: all of them in its first pass, and afterwards only
/// those marked to update always.
class RemoteConfigService final : public Service {
 public:
  RemoteConfigService(IRemoteConfig* remote, std::vector<ConfigSection*> configs)
      : _remote(remote), _configs(std::move(configs)) {}
  static void Describe(Type<RemoteConfigService>& type);
  std::string LogTag() const override { return "RemoteConfig"; }

  /// Null when the app has no source.
  IRemoteConfig* Implementation() const { return _remote; }

 private:
  Task<> InitializeAsync() override;
  void OnFeaturesUpdated();
  bool TryApply(const FieldInfo& field, void* section) const;

  IRemoteConfig* _remote;
  std::vector<ConfigSection*> _configs;
  bool _isFirstFetch = true;
};

}  // namespace Kelvane::Core
