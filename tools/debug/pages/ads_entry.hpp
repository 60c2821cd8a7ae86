#pragma once

#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Core {
class IEngineEventsFacade;
class MaxMediator;
}  // namespace Kelvane::Core

namespace Kelvane::Tools {

/// The ads mediator: what is ready, the banner's wish and holds, and a test show of each video.
class AdsEntry final : public Object, public IDebugEntry {
 public:
  AdsEntry(Core::MaxMediator& mediator, Core::IEngineEventsFacade& engineEvents)
      : _mediator(mediator), _engineEvents(engineEvents) {}

  std::string Name() const override { return "Max Ads Mediator"; }
  float SortingWeight() const override { return 1.1f; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

 private:
  /// Loads without a time-out and shows with the placement "debug", the app's pause and focus events held meanwhile.
  Task<> TestShow(bool rewarded);

  Core::MaxMediator& _mediator;
  Core::IEngineEventsFacade& _engineEvents;
};

}  // namespace Kelvane::Tools
