#pragma once

#include <cstdint>

#include "engine/describe/type.hpp"
#include "engine/reactive/reactive_property.hpp"

namespace Kelvane::Zovavod {

/// What the shown location is busy with.
enum class LocationViewState : int32_t {
  None = 0,
  ConstructionStarted = 1,
  ConstructionFinished = 2,
  CutsceneStarted = 3,
  CutsceneFinished = 4,
  ChestStarted = 5,
  ChestFinished = 6,
};
void DescribeEnum(Enum<LocationViewState>& values);

/// One record for the whole app of what the shown location is doing: the location controllers say when a cutscene
/// runs, the home pages when a construction or a chest does, and the popups wait on it.
class LocationViewStateInfo {
 public:
  ReadOnlyReactiveProperty<LocationViewState> StateChanged() const { return _state; }
  LocationViewState State() const { return _state.Value(); }
  void SetState(LocationViewState state) { _state.Set(state); }

 private:
  ReactiveProperty<LocationViewState> _state{LocationViewState::None};
};

}  // namespace Kelvane::Zovavod
