/*
 * Parses the command line, builds the engine, boots the game into it and runs the window loop
 * until that returns. The order inside main matters: options are read before anything is opened,
 * the window begins to open before the engine and the first scene are built, and it is taken once
 * the first frame has been prepared. A standard exception ends in one line on the error stream and
 * exit code 1.
 */
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/audio/audio_output.hpp"
#include "engine/base/random.hpp"
#include "engine/host/screen.hpp"
#include "engine/host/window.hpp"
#include "engine/render/renderer.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/window_loop.hpp"
#include "game/starter/boot.hpp"
#include "sdk/tovrik_manager.hpp"
#include "tools/debug/debug_installer.hpp"
#if ZOVAVOD_DEVELOPMENT
#include "tools/level_editor/level_editor_installer.hpp"
#endif

int main(int argc, char** argv) try {
  using namespace Kelvane;

  HostOptions host{.Device = DeviceInfo::Detect(), .OpensLinks = true};
  std::string size;
  CLI::App command("Zovavod: swipe the animals out of the paddock and pair them up.");
  command.set_version_flag("--version", "Zovavod " ZOVAVOD_VERSION);
  command.add_option("--data-dir", host.DataFolder, "Where progress is kept ($XDG_DATA_HOME/zovavod)")
      ->type_name("DIR");
  command.add_option("--size", size, "The window's size, such as 540x1170")->type_name("WxH");
#if ZOVAVOD_DEVELOPMENT
  command.add_flag("--editor", host.Editor, "Run as in the editor, where the marketing SDK plays canned campaigns");
  std::filesystem::path levelFolder;
  command.add_option("--level-editor", levelFolder, "Open the level editor on this folder of level files")
      ->check(CLI::ExistingDirectory)
      ->type_name("DIR");
#endif
  // This macro returns from main by itself on --help, --version or a bad option, so nothing below
  // has been started then.
  CLI11_PARSE(command, argc, argv);

  bool fillsWidth = false;
#if ZOVAVOD_DEVELOPMENT
  fillsWidth = !levelFolder.empty();
#endif
  const AudioOutput speaker;
  // The window opens while the game builds its first scene and paints what of its first frame needs no graphics.
  WindowOpening opening({.Title = "Zovavod",
                         .Size = size.empty() ? std::nullopt : std::optional(Screen::ParseSize(size)),
                         .FillsWidth = fillsWidth});
  // Declared before the engine and therefore destroyed after it, because locals go in reverse
  // order: the window still exists while the engine ends.
  std::unique_ptr<Window> window;
  // Seeded before the engine and the boot, so random draws made while they are built already come
  // from this run's seed.
  Random::Seed(std::random_device()());
  const SystemClock clock;
  Engine engine(clock, host);
  // The marketing SDK talks to the host's plugin, and the game to it until its last save.
  engine.AtEnd(Tovrik::TovrikManager::Shutdown);
  Zovavod::Boot([&](Container& app) {
    Tools::InstallDevelopmentTools(app);
#if ZOVAVOD_DEVELOPMENT
    if (!levelFolder.empty()) Tools::InstallLevelEditor(app, levelFolder);
#endif
  });
  Renderer::PaintAhead();
  window = opening.Take();
  RunInWindow(engine, *window);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "zovavod: " << error.what() << '\n';
  return 1;
}
