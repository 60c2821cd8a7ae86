#pragma once

#include <vector>

#include "engine/async/task.hpp"
#include "engine/scene/scene_context.hpp"

namespace Kelvane::Core {

class AnalyticsService;
class Service;

/// Starts the app from the boot scene: runs its context, loads the services and hands over to the `BaseApp`.
class Bootstrapper final : public Component {
 public:
  static void Describe(Type<Bootstrapper>& type);
  static std::string GetAppVersion();

  /// `installTools` binds after the scene's installers.
  Task<> StartApp(InstallFunction installTools);
  /// The label that shows the version in a development build.
  Ref<Node> VersionPanel() const { return _debugVersionPanel; }

 private:
  void OnDestroy() override;
  Task<> ShowDevelopmentLabel();
  Task<> LoadServices();
  void ReportStartupErrorsTo(AnalyticsService& analytics);

  /// Holds a label. Shown in development builds.
  Ref<Node> _debugVersionPanel;
  std::vector<Service*> _services;
  Disposable _errorHook;
};

}  // namespace Kelvane::Core
