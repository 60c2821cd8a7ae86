#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.hpp"
#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Core {
class CommonProfile;
class ICrashHandler;
class IModuleHistory;
class NetworkService;
class NetworkTimeService;
}  // namespace Kelvane::Core

namespace Kelvane::Tools {

class DebugConsole;
class StatsOverlay;

/// Frame rate, network, loading times, the log, the overlay, and failures on demand.
class DiagnosticEntry final : public IDebugEntry {
 public:
  DiagnosticEntry(Ref<Node> versionPanel, Core::CommonProfile& profile, Core::NetworkService& network,
                  Core::NetworkTimeService& networkTime, Core::IModuleHistory& history, DebugConsole& console,
                  StatsOverlay& overlay, Core::ICrashHandler* crashHandler);

  std::string Name() const override { return "Diagnostic"; }
  bool Foldable() const override { return false; }
  float SortingWeight() const override { return 0; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

 private:
  void DrawTimes();
  /// True when one of its buttons was pressed.
  bool DrawLogs();
  void DrawOverlayStates();
  void DrawFailures();

  Ref<Node> _versionPanel;
  Core::CommonProfile& _profile;
  Core::NetworkService& _network;
  Core::NetworkTimeService& _networkTime;
  Core::IModuleHistory& _history;
  DebugConsole& _console;
  StatsOverlay& _overlay;
  Core::ICrashHandler* _crashHandler;
  /// The overlay's states, each cut to a few letters.
  std::vector<std::string> _content;
};

}  // namespace Kelvane::Tools
