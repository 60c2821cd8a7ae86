/*
 * Draws the given addresses off screen and saves one picture. The screen is sized first, then the
 * window and an engine on a hand-driven clock are made, a Studio fills the world, and the clock is
 * stepped frame by frame for the wait before the photograph is taken.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/host/screen.hpp"
#include "engine/host/temporary_folder.hpp"
#include "engine/host/window.hpp"
#include "engine/runtime/engine.hpp"
#include "game/starter/boot.hpp"
#include "tools/draw/studio.hpp"

int main(int argc, char** argv) try {
  using namespace Kelvane;

  std::vector<std::string> addresses;
  std::filesystem::path output;
  std::string size = "540x1170";
  float seconds = 1;
  CLI::App command("Draws templates, or a sheet of models, to a PNG. Nothing is injected.");
  command.add_option("addresses", addresses, "Such as templates/level/farm, or models/animals/pig")->required();
  command.add_option("-o,--output", output, "The PNG to write")->required();
  command.add_option("--size", size, "The picture's size (540x1170)")->type_name("WxH");
  command.add_option("--wait", seconds, "Seconds for which clips and particles run first (1)");
  CLI11_PARSE(command, argc, argv);

  Screen::Resize(Screen::ParseSize(size));
  const Window graphics({.Offscreen = true});
  const TemporaryFolder data;
  ManualClock clock;
  Engine engine(clock, {.DataFolder = data.Path()});
  engine.IsDrawing = false;
  Zovavod::RegisterComponents(World::Current().Registry());

  Tools::Studio studio;
  // The first address decides the mode for the whole list; the option is required, so there is
  // one.
  if (addresses.front().starts_with("models/")) {
    studio.ShowModels(addresses);
  } else {
    for (const std::string& address : addresses) studio.ShowTemplate(address);
  }
  // Equality counts, so a clock still at zero takes one frame even with --wait 0.
  while (clock.Elapsed() <= std::chrono::duration<float>(seconds)) {
    clock.Advance(ManualClock::Frame);
    engine.Step();
  }
  engine.GetRenderer().Photograph().SavePng(output);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "zovavod-draw: " << error.what() << '\n';
  return 1;
}
