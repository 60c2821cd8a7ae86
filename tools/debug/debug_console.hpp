#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/base/log.hpp"

namespace Kelvane::Core {
class CommonProfile;
}

namespace Kelvane::Tools {

class ImmediateGui;

/// The log on the screen: a small counter that any error brings up, and a window with the latest lines.
class DebugConsole {
 public:
  DebugConsole(ImmediateGui& gui, Core::CommonProfile& profile);

  void Open();
  std::string AllLogs() const;

 private:
  struct Line {
    LogChannel Channel;
    std::string Text;
  };

  void Record(LogChannel channel, std::string_view text);
  void DrawPopup();
  void DrawWindow();

  /// Held while the window is open.
  Disposable _inputLock;
  /// Guards what follows, because any thread may log.
  mutable std::recursive_mutex _mutex;
  std::deque<Line> _lines;
  int _warnings = 0;
  int _errors = 0;
  bool _popupEnabled = false;
  DisposableSet _subscriptions;
};

}  // namespace Kelvane::Tools
