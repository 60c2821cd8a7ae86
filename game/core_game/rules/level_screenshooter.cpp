#include "game/core_game/rules/level_screenshooter.hpp"

#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/type.hpp"
#include "engine/host/files.hpp"
#include "engine/render/renderer.hpp"

namespace Kelvane::Zovavod {

void LevelScreenshooter::Describe(Type<LevelScreenshooter>& type) { type.Bases<Core::IBeginable>(); }

void LevelScreenshooter::Begin() {
  if (!_args.ScreenshotPath.empty()) Capture().Forget();
}

Task<> LevelScreenshooter::Capture() {
  co_await Yield(FramePhase::EndOfFrame);
  try {
    if (!Renderer::CaptureScreenshot(_args.ScreenshotPath)) Log::Warning("A run that does not draw takes no pictures");
  } catch (const IoError& error) {
    Log::Warning(error.what());
  }
  _token.Finish({.Type = ZovavodResultType::Win});
}

}  // namespace Kelvane::Zovavod
