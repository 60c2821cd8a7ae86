#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/analytics/analytics_profile.hpp"
#include "core/analytics/analytics_service.hpp"
#include "core/common/user_info.hpp"
#include "core/config/remote_config_service.hpp"
#include "core/marketing/campaign_runner.hpp"
#include "core/panels/error_panel.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/profile/common_profile.hpp"
#include "core/vendors/vendor_drivers.hpp"
#include "tests/support/fake_engine_events.hpp"
#include "tests/support/fake_remote_config.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane::Core {

/// Campaigns at the spots it is told of, each answering its result; it keeps the spots it was asked to run.
class FakeCampaigns final : public ICampaignRunner {
 public:
  bool AnyCampaignInProgress() const override { return false; }
  std::optional<CampaignHandle> CampaignFor(const std::string& spot, const SpotParameters& parameters, bool) override {
    const auto found = Results.find(spot);
    if (found == Results.end()) return std::nullopt;
    return CampaignHandle{spot, std::make_shared<Tovrik::RewardedVideoCampaign>(), parameters};
  }
  Task<CampaignResult> RunCampaign(CampaignHandle handle, CancellationToken) override {
    Ran.push_back(handle.Placement);
    return FromResult(Results[handle.Placement]);
  }
  bool SessionStarted() const override { return Started; }

  std::map<std::string, CampaignResult> Results;
  std::vector<std::string> Ran;
  bool Started = true;
};

/// An error popup that is never there: the daily features only ask for it offline.
class NoErrorPanel final : public IPanelOf<ErrorPanel> {
 public:
  Panel* CurrentPanel() const override { return nullptr; }
  const TypeInfo& PanelType() const override { return TypeOf<ErrorPanel>(); }
  ReadOnlyReactiveProperty<PanelLoaderState> State() const override { return _state; }
  PanelOptions Options() const override { return {}; }
  int64_t GetDownloadSize() const override { return 0; }
  Task<> PreloadPanel() override { return {}; }
  void UnloadPanel() override {}
  void SetDefaultParent(PanelParent) override {}

 protected:
  Task<Ref<Panel>> LoadInstance(std::optional<PanelParent>) override { throw Error("no error popup here"); }

 private:
  ReactiveProperty<PanelLoaderState> _state;
};

/// The services that the daily features are made with, on a manual clock whose local time is UTC, with an interface
/// whose input the features may lock.
class DailyTest : public InterfaceTest {
 protected:
  DailyTest() { _tovrik.Load().Forget(); }

  void SetToday(int year, int month, int day, int hour = 12) {
    _clock.SetUtc(DateTime(std::chrono::year(year) / month / day) + std::chrono::hours(hour));
  }
  /// The events sent, each as "name param=value ...".
  std::vector<std::string> Events() {
    std::vector<std::string> lines;
    for (const auto& line : ReadJournal("analytics-tovrik")) {
      if (!line.contains("event")) continue;
      std::string text = line["event"].get<std::string>();
      for (const auto& [key, value] : line["params"].items()) text += " " + key + "=" + value.get<std::string>();
      lines.push_back(text);
    }
    return lines;
  }

  AnalyticsConfig _config;
  AnalyticsProfile _analyticsProfile;
  CommonProfile _common;
  UserInfo _user{nullptr, nullptr};
  JournalAnalyticsBackend _backend{"tovrik"};
  TovrikDriver _tovrik{_config, {_backend}};
  AnalyticsService _analytics{_user, {&_tovrik}, _config, _analyticsProfile, _common};
  FakeRemoteConfig _values;
  RemoteConfigService _remote{&_values, {}};
  FakeCampaigns _campaigns;
  FakeEngineEvents _engineEvents;
  NoErrorPanel _errorPanel;
};

}  // namespace Kelvane::Core
