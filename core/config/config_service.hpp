#pragma once

#include <filesystem>

#include "core/config/config_section.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

/// Fills every configuration section from its shipped document or, in a development build, its copy on the device.
class ConfigService final : public Service {
 public:
  explicit ConfigService(std::vector<ConfigSection*> configs) : _configs(std::move(configs)) {}
  static void Describe(Type<ConfigService>& type);
  std::string LogTag() const override { return "Config"; }

  /// A name without spaces and what a file name cannot hold.
  static std::string FixName(std::string name);
  /// The folder of this app version's device copies.
  static std::filesystem::path PathInPersistentData();
  static std::filesystem::path DeviceCopyOf(const ConfigSection& section);

  const std::vector<ConfigSection*>& Sections() const { return _configs; }
  void SaveCurrentConfigOnDevice() const;
  void DeleteConfigsFromPersistentData() const;

 private:
  Task<> InitializeAsync() override;

  std::vector<ConfigSection*> _configs;
};

}  // namespace Kelvane::Core
