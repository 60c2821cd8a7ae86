#include "game/starter/deep_links_handler.hpp"

#include "core/analytics/analytics_service.hpp"
#include "engine/base/strings.hpp"
#include "engine/host/host.hpp"
#include "game/analytics/analytics_helper.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/data/launch/launch_source_helper.hpp"

namespace Kelvane::Zovavod {

void DeepLinksHandler::Initialize() {
  _subscription = Host::Current().OnDeepLink().Subscribe([this](const std::string& url) { OnDeepLinkReceived(url); });
  OnDeepLinkReceived(Host::Current().LastDeepLink());
}

void DeepLinksHandler::OnDeepLinkReceived(const std::string& url) {
  if (url.empty()) return;
  _launchSource.LaunchSource = LaunchSource::Other;
  constexpr std::string_view Scheme = LaunchSourceHelper::AppKey;
  if (!Strings::ToLower(url).starts_with(Scheme)) return;

  const std::string rest = url.substr(Scheme.size());
  const std::string command = rest.substr(0, rest.find("://"));
  if (!command.empty()) _launchSource.SetDeepLinkParam(command);
  SendEvent().Forget();
}

Task<> DeepLinksHandler::SendEvent() {
  co_await _analyticsHelper.LogUserProperties();
  _analytics.LogEvent(DeeplinkOpenedEvent());
}

}  // namespace Kelvane::Zovavod
