#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/config_section.hpp"
#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "engine/di/lifecycle.hpp"

namespace Kelvane::Core {
class IMediationSdk;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// The game's own ads settings.
class CustomMaxMediatorConfig final : public Core::ConfigSection {
 public:
  static void Describe(Type<CustomMaxMediatorConfig>& type);

  /// Targeting keywords for the ad-mediation library.
  std::optional<std::vector<std::string>> KeywordForExpensiveAd;
};

/// Hands the targeting keywords to the ad-mediation library once it has started, once per run.
class MaxMediatorManager final : public Object, public IInitializable {
 public:
  explicit MaxMediatorManager(Core::IMediationSdk& sdk) : _sdk(sdk) {}
  void Construct(CustomMaxMediatorConfig& config) { _customMaxMediatorConfig = &config; }

  void Initialize() override;
  void SetupMaxMediatorKeywords();

 private:
  Task<> WaitAndSetUp();

  Core::IMediationSdk& _sdk;
  CustomMaxMediatorConfig* _customMaxMediatorConfig = nullptr;
};

}  // namespace Kelvane::Zovavod
