#pragma once

#include "core/panels/error_panel.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

class AnalyticsService;
class CommonConfig;
class NativeService;

/// Holds the app behind an alert for as long as there is too little free disk space. It checks at start-up too.
class MemoryService final : public Service {
 public:
  MemoryService(AnalyticsService& analytics, NativeService& native, CommonConfig& config, ILocalizer& localizer,
                IPanelOf<ErrorPanel>& errorPanel)
      : _analytics(analytics), _native(native), _config(config), _localizer(localizer), _errorPanel(errorPanel) {}
  static void Describe(Type<MemoryService>& type);

  /// Ends when there is enough space.
  Task<> CheckFreeMemoryAlert();
  bool InProgress() const { return _inProgress; }

  /// Both in megabytes.
  int GetFreeMemorySpace() const;
  int GetFreeRam() const;

 private:
  Task<> InitializeAsync() override { return CheckFreeMemoryAlert(); }
  int MissingMegabytes() const;
  Task<> ShowAlert(int missingMegabytes);

  AnalyticsService& _analytics;
  NativeService& _native;
  CommonConfig& _config;
  ILocalizer& _localizer;
  IPanelOf<ErrorPanel>& _errorPanel;
  bool _inProgress = false;
};

}  // namespace Kelvane::Core
