#pragma once

#include <optional>
#include <string>

#include "engine/base/disposable.hpp"

namespace Kelvane::Core {
class TovrikCampaigns;
class TovrikConfig;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class PopupsController;

/// Keeps the "screen" parameter of the hot-session spot on what the player looks at: "popup" while a game popup is
/// open, else the screen that the game named last.
class HotSessionStartHelper final {
 public:
  HotSessionStartHelper(PopupsController& popups, Core::TovrikCampaigns& campaigns, Core::TovrikConfig& config);
  HotSessionStartHelper(const HotSessionStartHelper&) = delete;
  HotSessionStartHelper& operator=(const HotSessionStartHelper&) = delete;

  /// "main", a meta page's name or "game"; written at once, even while a popup is open.
  void SetScreenParam(std::string name);
  void UpdateHotSessionStartParams(int openPopups);
  void Dispose() { _subscriptions.Clear(); }

 private:
  Core::TovrikCampaigns& _campaigns;
  std::string _spot;
  std::optional<std::string> _screen;
  DisposableSet _subscriptions;
};

}  // namespace Kelvane::Zovavod
