#include "game/data/meta/location_view_state.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<LocationViewState>& values) {
  using enum LocationViewState;
  values.Add(None, "None")
      .Add(ConstructionStarted, "ConstructionStarted")
      .Add(ConstructionFinished, "ConstructionFinished");
  values.Add(CutsceneStarted, "CutsceneStarted").Add(CutsceneFinished, "CutsceneFinished");
  values.Add(ChestStarted, "ChestStarted").Add(ChestFinished, "ChestFinished");
}

}  // namespace Kelvane::Zovavod
