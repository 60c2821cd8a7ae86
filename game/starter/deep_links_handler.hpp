#pragma once

#include <string>

#include "engine/async/task.hpp"
#include "engine/di/lifecycle.hpp"

namespace Kelvane::Core {
class AnalyticsService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AnalyticsHelper;
class LaunchSourceHelper;

/// Takes in the link that opened the app and those that come while it runs. Links of other schemes are ignored.
class DeepLinksHandler final : public Object, public IInitializable {
 public:
  DeepLinksHandler(LaunchSourceHelper& launchSource, Core::AnalyticsService& analytics,
                   AnalyticsHelper& analyticsHelper)
      : _launchSource(launchSource), _analytics(analytics), _analyticsHelper(analyticsHelper) {}

  void Initialize() override;

 private:
  void OnDeepLinkReceived(const std::string& url);
  Task<> SendEvent();

  LaunchSourceHelper& _launchSource;
  Core::AnalyticsService& _analytics;
  AnalyticsHelper& _analyticsHelper;
  Disposable _subscription;
};

}  // namespace Kelvane::Zovavod
