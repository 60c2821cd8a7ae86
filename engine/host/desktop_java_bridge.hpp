#pragma once

#include <memory>

#include "engine/host/java_bridge.hpp"

namespace Kelvane {

class Host;
namespace TovrikPlugin {
class StandIn;
}

/// Plays the few Android classes and plugins that the game calls, and notes what they are asked to do in the journal
/// "java".
class DesktopJavaBridge final : public IJavaBridge {
 public:
  explicit DesktopJavaBridge(Host& host) : _host(host) {}

  JavaObject Class(std::string_view name) override;
  JavaObject New(std::string_view className) override;

  /// The marketing plugin's singleton, made when first asked for.
  TovrikPlugin::StandIn& MarketingPlugin();

 private:
  JavaObject Activity();
  JavaObject SharedPreferences(const std::string& name);
  JavaObject ConsentPlugin();
  /// The ad network's data-use settings.
  JavaObject AdSettings();
  void Note(std::string_view method, std::string_view detail = {});

  Host& _host;
  std::shared_ptr<TovrikPlugin::StandIn> _marketingPlugin;
};

}  // namespace Kelvane
