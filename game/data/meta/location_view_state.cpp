/*
 * Gives the values of two enums their text names, one overload for each enum. The names are
 * written out by hand, so a new enumerator in either enum needs its own Add here, and renaming one
 * leaves its text unchanged.
 */
#include "game/data/meta/location_view_state.hpp"

#include "game/data/meta/download_result.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<LocationViewState>& values) {
  using enum LocationViewState;
  values.Add(None, "None")
      .Add(ConstructionStarted, "ConstructionStarted")
      .Add(ConstructionFinished, "ConstructionFinished");
  values.Add(CutsceneStarted, "CutsceneStarted").Add(CutsceneFinished, "CutsceneFinished");
  values.Add(ChestStarted, "ChestStarted").Add(ChestFinished, "ChestFinished");
}

void DescribeEnum(Enum<DownloadResult>& values) {
  using enum DownloadResult;
  values.Add(Success, "Success").Add(NoInternetError, "NoInternetError").Add(UnknownError, "UnknownError");
}

}  // namespace Kelvane::Zovavod
