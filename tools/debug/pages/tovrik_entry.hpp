#pragma once

#include <map>
#include <string>

#include "core/marketing/spot_parameters.hpp"
#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Core {
class CommonProfile;
class TovrikCampaigns;
class TovrikService;
}  // namespace Kelvane::Core

namespace Kelvane::Tools {

/// The marketing SDK's limits and back end, and any spot asked by hand with parameters set by hand.
class TovrikEntry final : public IDebugEntry {
 public:
  TovrikEntry(Core::TovrikService& tovrik, Core::TovrikCampaigns& campaigns, Core::CommonProfile& profile)
      : _tovrik(tovrik), _campaigns(campaigns), _profile(profile) {}

  std::string Name() const override { return "Tovrik"; }
  float SortingWeight() const override { return 1; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

  /// A typed value as the first of integer, number, boolean and text that reads it.
  static Core::SpotValue ParseValue(const std::string& text);
  /// Sets the parameter on the spot and keeps it in the page's list.
  void SetDebugParam(const std::string& spot, const std::string& key, const std::string& value);
  void ClearDebugParams();

 private:
  void DrawLimits();
  DebugEntryResult DrawEnvironment();
  DebugEntryResult DrawCampaigns();
  void DrawAnalytics(Utilities::Prefs& prefs);

  Core::TovrikService& _tovrik;
  Core::TovrikCampaigns& _campaigns;
  Core::CommonProfile& _profile;
  std::string _debugEventName;
  std::pair<std::string, std::string> _debugParam;
  std::map<std::string, std::map<std::string, std::string>> _debugParamsHistory;
};

}  // namespace Kelvane::Tools
