#pragma once

#include <optional>
#include <string>

#include "core/navigation/navigation_service.hpp"
#include "engine/di/lifecycle.hpp"

namespace Kelvane::Zovavod {

class LaunchSourceHelper;

/// Where a link leads.
struct NavigationRequest {
  enum class Target {
    Spot,
    EventsPage,
    AreasPage,
    NewsFeed,
    Collections,
    EmailClient,
    Settings,
    EventLocation,
    MainScreen
  };

  Target Where;
  std::string Link;
  /// The spot's name or the event's id.
  std::string Detail;
};

/// Reads the command in a deep link or a campaign's internal link. The loaded module's `NavigationProvider` carries it
/// out; between two modules it is lost.
class LinkNavigatorInstruction final : public Core::INavigatorInstruction, public IInitializable {
 public:
  explicit LinkNavigatorInstruction(LaunchSourceHelper& launchSource) : _launchSource(launchSource) {}

  void Initialize() override;
  void NavigateTo(const std::string& link) override { NavigateTo(link, /*isInternal=*/true); }
  /// An internal link without a command leads to the main screen; one from outside leads nowhere.
  void NavigateTo(const std::string& link, bool isInternal);
  /// Takes the pending deep link, if there is one, and follows it.
  void TryProcessDeepLink();

  /// Every link, before it is read.
  Observable<std::string> ApplyLink() const { return _applyLink; }
  Observable<NavigationRequest> Requests() const { return _requests; }

 private:
  LaunchSourceHelper& _launchSource;
  Subject<std::string> _applyLink;
  Subject<NavigationRequest> _requests;
  Disposable _subscription;
};

}  // namespace Kelvane::Zovavod
