#pragma once

#include "core/services/service.hpp"

namespace Kelvane::Core {

class CommonProfile;
class DeepLinkCampaignsService;
class ICampaignRunner;
class MemoryService;
class TovrikConfig;

/// Asks "hot_session_start", with the time away and any pending deep link, when the app comes back to the foreground
/// after the session has started, while no campaign runs and no free-memory alert is up.
class HotSessionStartTrigger final : public Service {
 public:
  HotSessionStartTrigger(MemoryService& memory, ICampaignRunner& campaigns, CommonProfile& profile,
                         TovrikConfig& config, DeepLinkCampaignsService* deepLinks)
      : _memory(memory), _tovrik(campaigns), _profile(profile), _config(config), _deepLinks(deepLinks) {}
  static void Describe(Type<HotSessionStartTrigger>& type);
  std::string LogTag() const override { return "Tovrik"; }

 private:
  Task<> InitializeAsync() override;
  void OnForeground(bool foreground);

  MemoryService& _memory;
  ICampaignRunner& _tovrik;
  CommonProfile& _profile;
  TovrikConfig& _config;
  DeepLinkCampaignsService* _deepLinks;
};

}  // namespace Kelvane::Core
