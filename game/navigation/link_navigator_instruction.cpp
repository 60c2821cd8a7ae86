/*
 * Turns a link into at most one NavigationRequest and publishes it to whoever subscribes to
 * Requests. Deep links arrive through TryProcessDeepLink and count as external; the one-argument
 * NavigateTo marks its link as internal. Both meet in Classify.
 */
#include "game/navigation/link_navigator_instruction.hpp"

#include "engine/base/format.hpp"
#include "engine/base/strings.hpp"
#include "game/data/events/event_types.hpp"
#include "game/data/launch/launch_source_helper.hpp"

namespace Kelvane::Zovavod {
namespace {

using Keys = LaunchSourceHelper;
using enum NavigationRequest::Target;

/// The first of these that stands anywhere in a link decides.
constexpr std::pair<std::string_view, NavigationRequest::Target> PageCommands[] = {
    {Keys::ModesPageKey, EventsPage},       {Keys::AreasPageKey, AreasPage},     {Keys::NewsFeedPageKey, NewsFeed},
    {Keys::CollectionPageKey, Collections}, {Keys::EmailClientKey, EmailClient}, {Keys::SettingsPageKey, Settings},
};

// The checks run from the spot to the pages to the events, and the first match wins, so a link
// holding both a spot key and a page key is a Spot request.
std::optional<NavigationRequest> Classify(const std::string& link, bool isInternal) {
  const auto has = [&link](std::string_view word) { return Strings::ContainsIgnoringCase(link, word); };
  if (has(Keys::OpenSpotKey)) return NavigationRequest{Spot, link, Strings::Replace(link, Keys::OpenSpotKey, "")};
  for (const auto& [word, target] : PageCommands) {
    if (has(word)) return NavigationRequest{target, link};
  }
  for (const TimeLimitedEventType event : ValuesOf<TimeLimitedEventType>()) {
    if (has(FormatText(Keys::OpenDemoModeKey, WireNameOf(event))))
      return NavigationRequest{EventLocation, link, WireNameOf(event)};
  }
  // A level-progress link yields no request even when internal, so it must be tested before the
  // main-screen fallback.
  if (has(Keys::LevelProgress) || !isInternal) return std::nullopt;
  return NavigationRequest{MainScreen, link};
}

}  // namespace

void LinkNavigatorInstruction::Initialize() {
  _subscription = _launchSource.DeepLinkSet().Subscribe([this] { TryProcessDeepLink(); });
}

void LinkNavigatorInstruction::NavigateTo(const std::string& link, bool isInternal) {
  _applyLink.OnNext(link);
  if (const auto request = Classify(link, isInternal)) _requests.OnNext(*request);
}

void LinkNavigatorInstruction::TryProcessDeepLink() {
  // The exchange empties the pending parameter before the link is followed, so a second call finds
  // nothing and the link isn't followed twice.
  const std::string link = std::exchange(_launchSource.LastDeepLinkParam, {});
  if (!link.empty()) NavigateTo(link, /*isInternal=*/false);
}

}  // namespace Kelvane::Zovavod
