#pragma once

#include <vector>

#include "engine/di/container.hpp"
#include "libs/utilities/prefs.hpp"
#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Core {
class CommonProfile;
class IModuleHistory;
class Service;
class UserInfo;
}  // namespace Kelvane::Core

namespace Kelvane::Tools {

class ImmediateGui;

/// Starts the app over.
class IAppReloader {
 public:
  virtual ~IAppReloader() = default;
  virtual void ReloadApp() = 0;
};

/// The window of the development tools: two fixed pages, then every `IDebugEntry` of the app and the loaded modules.
class DebugMenu final : public IInitializable {
 public:
  DebugMenu(Container& app, ImmediateGui& gui, Core::UserInfo& userInfo, Core::CommonProfile& profile,
            Core::IModuleHistory& moduleHistory, IAppReloader& reloader);
  void Initialize() override;

  /// The game takes no presses while it is open.
  void Open();
  void Close() { _inputLock.Dispose(); }
  bool IsOpen() const { return bool(_inputLock); }

  /// Whether shaking the device opens it. The choice is stored.
  /// Read once and kept; writing the value that it has writes nothing.
  static bool DetectShakeEnabled();
  static void SetDetectShakeEnabled(bool enabled);

  /// In the order in which they are drawn.
  std::vector<IDebugEntry*> Entries() const;

 private:
  void Draw();
  /// The pixels at the bottom of the safe area that the ad banner takes.
  int BannerHeight() const;
  void DrawGeneralTab();
  void DrawInitTab();
  DebugEntryResult DrawEntry(IDebugEntry& entry);
  void DrawDebugEntries();
  void DrawBottomRow();

  Container& _app;
  ImmediateGui& _gui;
  Core::UserInfo& _userInfo;
  Core::CommonProfile& _profile;
  Core::IModuleHistory& _moduleHistory;
  IAppReloader& _reloader;

  Utilities::Prefs _prefs{"DebugMenu"};
  std::vector<Container*> _modules;
  bool _showWeights = _prefs.GetBool("ShowWeights");
  Disposable _inputLock;
  DisposableSet _subscriptions;
};

}  // namespace Kelvane::Tools
