#pragma once

#include "engine/scene/component.hpp"

namespace Kelvane::Core {
class ICrashHandler;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// Notes what the last press met, for crash reports.
class EventSystemTracker final : public Component {
 public:
  void Construct(Core::ICrashHandler* crashReporter) { _crashReporter = crashReporter; }

  void Update() override;

 private:
  Core::ICrashHandler* _crashReporter = nullptr;
};

}  // namespace Kelvane::Zovavod
