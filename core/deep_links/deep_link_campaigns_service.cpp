/*
 * Holds at most one pending deep link and turns it into a campaign when a session starts. Links
 * arrive from the host through OnDeepLinkActivated, and a loss of focus drops them. TryGetCampaign
 * takes the link out and checks it against the exclusion list, then either wraps the given
 * campaign or returns it as it came.
 */
#include "core/deep_links/deep_link_campaigns_service.hpp"

#include <nlohmann/json.hpp>

#include "core/common/engine_events_facade.hpp"
#include "core/config/config_service.hpp"
#include "core/marketing/app_campaigns.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

namespace {

/// A link is outside text: quoted and escaped, it cannot forge a line of the log.
std::string Quoted(const std::string& link) {
  // Bytes that are not valid UTF-8 are replaced; the default handler would throw on them.
  return nlohmann::json(link).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void DeepLinkCampaignsService::Describe(Type<DeepLinkCampaignsService>& type) {
  type.Bases<Service>();
  RequireService<ConfigService>(type);
}

Task<> DeepLinkCampaignsService::InitializeAsync() {
  Host& host = Host::Current();
  AddDisposer(host.OnDeepLink().Subscribe([this](const std::string& url) { OnDeepLinkActivated(url); }));
  AddDisposer(_facade.OnEventFired()
                  .Where([](EngineEventType event) { return event == EngineEventType::FocusLost; })
                  .Subscribe([this](EngineEventType) { ReleaseDeepLink(); }));
  // A link that launched the app came before the subscription above, so it is fetched from the
  // host here.
  if (!host.LastDeepLink().empty()) OnDeepLinkActivated(host.LastDeepLink());
  return {};
}

void DeepLinkCampaignsService::OnDeepLinkActivated(const std::string& url) {
  if (url.empty() || url == _actualDeepLink.Value()) return;
  VerboseLog("Deep link " + Quoted(url));
  _actualDeepLink.Set(url);
}

std::string DeepLinkCampaignsService::ProcessDeepLink() {
  // The copy must come first, since the release empties the property.
  std::string link = _actualDeepLink.Value();
  ReleaseDeepLink();
  return link;
}

bool DeepLinkCampaignsService::IsExclude(const std::string& deepLink) const {
  // Until a list is present every link counts as excluded.
  if (deepLink.empty() || !_config.DeepLinkExcludeList) return true;
  const std::set<std::string>& entries = *_config.DeepLinkExcludeList;
  if (entries.contains(deepLink)) return true;
  for (const std::string& entry : entries) {
    if (!entry.ends_with('*')) continue;
    // All trailing stars are cut: "promo**" gives the prefix "promo". An entry of stars alone
    // gives an empty prefix, because npos + 1 wraps to 0, and so excludes every link.
    const std::string_view prefix = std::string_view(entry).substr(0, entry.find_last_not_of('*') + 1);
    if (deepLink.starts_with(prefix)) return true;
  }
  return false;
}

std::shared_ptr<Tovrik::ICampaign> DeepLinkCampaignsService::TryGetCampaign(std::shared_ptr<Tovrik::ICampaign> campaign,
                                                                            const std::string&) {
  // The link is used up before the check, so an excluded one does not stay for the next call.
  const std::string link = ProcessDeepLink();
  if (IsExclude(link)) return campaign;
  Log("Session starts with deep link " + Quoted(link));
  return std::make_shared<DeepLinkCampaign>(std::dynamic_pointer_cast<const Tovrik::BonusCampaign>(campaign), link);
}

}  // namespace Kelvane::Core
