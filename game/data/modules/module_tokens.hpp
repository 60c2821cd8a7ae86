#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/marketing/spot_parameters.hpp"
#include "core/modules/module_token.hpp"
#include "engine/base/date_time.hpp"
#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Zovavod {

/// Why a module was opened.
enum class LevelSource { WinScreen, AutoStart, RestartPause, RestartLost, MainScreen, NotEnoughStars, EarnStars };
void DescribeEnum(Enum<LevelSource>& values);

/// What the core game and the meta screen are started with.
struct TokenArgs {
  /// Stands in `Level` when `Json` is to be played.
  static constexpr int Preview = -1;

  /// The number of levels passed.
  int Level = 0;
  LevelSource Source = LevelSource::WinScreen;
  /// A level document.
  std::string Json;
  /// The spot that the module asks once it is shown; empty for none.
  std::string TovrikSpotName;
  Core::SpotParameters TovrikParams;
  /// Where the core game saves a picture of the level.
  std::string ScreenshotPath;
  /// The core game plays the daily challenge's level of this day.
  std::optional<DateTime> DailyDay;
  /// The meta screen opens the daily challenge's calendar once it is shown.
  bool OpenDailyChallenge = false;
};

enum class ZovavodResultType { Win, RestartLose, RestartPause, EndPreview, Home };

struct ZovavodResult {
  ZovavodResultType Type = ZovavodResultType::Win;
  std::string TovrikSpotName;
  Core::SpotParameters TovrikParams;
};

enum class MetaResultType { PlayGame, Restart };

struct MetaResult {
  LevelSource Source = LevelSource::WinScreen;
  MetaResultType ResultType = MetaResultType::PlayGame;
  std::string TovrikSpotName;
  Core::SpotParameters TovrikParams;
  /// The game to play is the daily challenge's level of this day.
  std::optional<DateTime> DailyDay;
};

/// A level of the level editor's folder to photograph.
struct LevelEditorScreenshotRequest {
  std::string ScreenshotPath;
  std::string Json;
};

/// What the level editor is started with.
struct LevelEditorArgs {
  /// The level document to edit; empty for a new one.
  std::string Json;
  std::vector<LevelEditorScreenshotRequest> ScreenshotRequests;
};

enum class LevelEditorResult { LevelEditor = 0, TestLevel = 1, Exit = 2, EditLoadedLevel = 3, TakeScreenshots = 4 };

/// How the level editor ends, and its arguments as it leaves them: the document that it wrote last.
struct LevelEditorOutcome {
  LevelEditorResult Result = LevelEditorResult::LevelEditor;
  LevelEditorArgs Args;
};

class ZovavodToken final : public Core::ModuleTokenOf<ZovavodResult> {};
class MetaModuleToken final : public Core::ModuleTokenOf<MetaResult> {};
class LevelEditorToken final : public Core::ModuleTokenOf<LevelEditorOutcome> {};

}  // namespace Kelvane::Zovavod
