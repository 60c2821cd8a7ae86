/*
 * Turns a link into a launch source, a deep-link parameter and an analytics event. The host's
 * subscription and its stored last link both end in `OnDeepLinkReceived`, which ignores an empty
 * text.
 */
#include "game/starter/deep_links_handler.hpp"

#include "core/analytics/analytics_service.hpp"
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
  // The command is what stands between the first "://" and the next, whatever the scheme before it.
  constexpr std::string_view Separator = "://";
  const size_t start = url.find(Separator);
  if (start == std::string::npos) return;
  const std::string rest = url.substr(start + Separator.size());
  const std::string command = rest.substr(0, rest.find(Separator));
  if (!command.empty()) _launchSource.SetDeepLinkParam(command);
  SendEvent().Forget();
}

Task<> DeepLinksHandler::SendEvent() {
  // Awaited first, so that the event is logged after the user properties.
  co_await _analyticsHelper.LogUserProperties();
  _analytics.LogEvent(DeeplinkOpenedEvent());
}

}  // namespace Kelvane::Zovavod
