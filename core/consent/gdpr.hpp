#pragma once

#include "core/common/binding_ids.hpp"
#include "core/common/tool_run.hpp"
#include "core/consent/gdpr_panel.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

class AnalyticsService;
class CommonConfig;
class CommonProfile;
class SystemView;

/// Asks for the privacy consent at start-up, behind the consent background, until the player has accepted it once.
class Gdpr final : public Service {
 public:
  Gdpr(CommonProfile& profile, CommonConfig& config, AnalyticsService& analytics, SystemView& systemView,
       Named<IPanelOf<GdprPanelBase>, Ids::GdprId> panel, ToolRun* tool)
      : _profile(profile),
        _config(config),
        _analytics(analytics),
        _systemView(systemView),
        _panel(panel),
        _tool(tool) {}
  static void Describe(Type<Gdpr>& type);
  std::string LogTag() const override { return "Gdpr"; }

 private:
  Task<> InitializeAsync() override;

  CommonProfile& _profile;
  CommonConfig& _config;
  AnalyticsService& _analytics;
  SystemView& _systemView;
  IPanelOf<GdprPanelBase>& _panel;
  ToolRun* _tool;
};

/// Ends the consent stage of the start-up: once every consent and permission question is done, the background goes.
class UserConsent final : public Service {
 public:
  explicit UserConsent(SystemView& systemView) : _systemView(systemView) {}
  static void Describe(Type<UserConsent>& type);
  std::string LogTag() const override { return "UserConsent"; }

 private:
  Task<> InitializeAsync() override;

  SystemView& _systemView;
};

}  // namespace Kelvane::Core
