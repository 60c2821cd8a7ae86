#pragma once

#include <vector>

#include "core/app/bindable_types.hpp"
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

  /// In an editor run of a Development build: logs an error for each of the types that the container cannot give, and
  /// then throws if there was one.
  static void CheckBinds(Container& container, const BindableTypes& types);

  /// `installTools` binds after the scene's installers.
  Task<> StartApp(InstallFunction installTools);
  /// What the binding check looks for. Each layer adds its own before the container starts.
  BindableTypes& TypesToBind() { return _typesToBind; }
  /// Those of the bootstrapper of the scene that is active, the boot scene while the app starts.
  static BindableTypes& TypesToBindAtStart();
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
  BindableTypes _typesToBind;
  Disposable _errorHook;
};

}  // namespace Kelvane::Core
