/*
 * Hides the version labels, waits for the frame to end, saves the picture to the path in the
 * token's arguments, then shows the labels again and finishes the module as won. Without a path,
 * Begin starts nothing.
 */
#include "game/core_game/rules/level_screenshooter.hpp"

#include "core/widgets/version_panel.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/type.hpp"
#include "engine/host/files.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"

namespace Kelvane::Zovavod {

void LevelScreenshooter::Describe(Type<LevelScreenshooter>& type) { type.Bases<Core::IBeginable>(); }

void LevelScreenshooter::Begin() {
  if (!_args.ScreenshotPath.empty()) Capture().Forget();
}

Task<> LevelScreenshooter::Capture() {
  // The picture is of the level alone, without a development build's version label over it.
  std::vector<Ref<Node>> hidden;
  for (const std::unique_ptr<Scene>& scene : World::Current().Scenes()) {
    for (Core::VersionPanel* panel : scene->Root().GetComponentsInChildren<Core::VersionPanel>()) {
      // Panels that were already off are not noted, so the loop at the end cannot switch them on.
      if (!panel->GetNode().IsActiveSelf()) continue;
      panel->GetNode().SetActive(false);
      hidden.emplace_back(&panel->GetNode());
    }
  }
  co_await Yield(FramePhase::EndOfFrame);
  try {
    if (!Renderer::CaptureScreenshot(_args.ScreenshotPath)) Log::Warning("A run that does not draw takes no pictures");
  } catch (const IoError& error) {
    Log::Warning(error.what());
  }
  // The nodes are held as Ref and tested, since one may have gone during the wait.
  for (const Ref<Node>& node : hidden)
    if (node) node->SetActive(true);
  _token.Finish({.Type = ZovavodResultType::Win});
}

}  // namespace Kelvane::Zovavod
