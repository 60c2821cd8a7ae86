/*
 * The command line of the level tools. Run declares the subcommands and binds their arguments to
 * one Options; parsing fills it and then calls the function of the chosen command. That function's
 * result becomes the exit code, while exceptions travel up to main, which prints them. Commands
 * that take levels accept files and track folders alike through ListLevels.
 */
#include <CLI/CLI.hpp>

#include "core/levels/level_packs.hpp"
#include "engine/describe/json.hpp"
#include "tools/levels/generator/generator.hpp"
#include "tools/levels/level_check.hpp"
#include "tools/levels/level_files.hpp"
#include "tools/levels/level_report.hpp"
#include "tools/levels/levels_archive_creator.hpp"
#include "tools/levels/solver/solver.hpp"

namespace Kelvane::Tools {
namespace {

using Paths = std::vector<std::filesystem::path>;

// Shared by all commands, which is possible because just one runs at a time. Members that a
// command has no argument for keep their defaults.
struct Options {
  Paths Inputs;
  std::filesystem::path Output;
  std::filesystem::path Config;
  std::filesystem::path Recipes;
  std::vector<int> Only;
  bool ShowMoves = false;
};

/// Files as they are, folders as the levels of their track.
Paths ListLevels(const Paths& inputs) {
  Paths levels;
  for (const auto& input : inputs) {
    // A path that is not a folder is passed on even if nothing is there; it fails later, when it
    // is read.
    const Paths files = std::filesystem::is_directory(input) ? LevelFiles::ListTrack(input) : Paths{input};
    levels.insert(levels.end(), files.begin(), files.end());
  }
  return levels;
}

std::string Summarize(const Difficulty& difficulty) {
  return fmt::format("{} animals, {} moves, {} slides, stack depth {}, careless play loses {:.0f}%, rating {:.0f}",
                     difficulty.Animals, difficulty.Moves, difficulty.Slides, difficulty.StackDepth,
                     100 * difficulty.CarelessLoss, difficulty.Rating());
}

/// The part of the app's CommonConfig that packs depend on.
struct PackSettings {
  static void Describe(Type<PackSettings>& type) { type.Field("LevelsPackSize", &PackSettings::LevelsPackSize); }

  int LevelsPackSize = 0;
};

bool Pack(const Options& options) {
  const int packSize = FromJson<PackSettings>(LevelFiles::ReadText(options.Config)).LevelsPackSize;
  for (const auto& track : options.Inputs) {
    // The folder's name is the tag. Resolving the path first gives a name even for "." or a path
    // that ends in a slash; a symbolic link yields the name of its target.
    const std::string tag = std::filesystem::canonical(track).filename();
    const Paths levels = LevelFiles::ListTrack(track);
    // A track that fails throws and ends the command, but tracks packed before it stay packed.
    LevelsArchiveCreator::GenerateArchives(options.Output, tag, levels, packSize);
    fmt::print("{}: packed {} levels\n", tag, levels.size());
  }
  return true;
}

std::vector<std::string> CheckFile(const std::filesystem::path& file) {
  try {
    return CheckLevel(LevelFiles::Read(file));
  } catch (const Error& error) {
    // A file that cannot be read or parsed counts as a faulty level, so the remaining files are
    // still checked.
    return {error.what()};
  }
}

bool Check(const Options& options) {
  const Paths levels = ListLevels(options.Inputs);
  int faulty = 0;
  for (const auto& file : levels) {
    const auto faults = CheckFile(file);
    for (const std::string& fault : faults) fmt::print("{}: {}\n", file.string(), fault);
    // Counts files, not faults: a level with three faults prints three lines but adds one.
    faulty += faults.empty() ? 0 : 1;
  }
  fmt::print("{} levels checked, {} with faults\n", levels.size(), faulty);
  return faulty == 0;
}

bool SolveFile(const std::filesystem::path& file, bool showMoves) {
  // CheckFile also solves the level, so one that passes has a solution for value() below. Only the
  // first fault is printed.
  if (const auto faults = CheckFile(file); !faults.empty()) {
    fmt::print("{}: {}\n", file.string(), faults.front());
    return false;
  }
  const Board board = MakeBoard(LevelFiles::Read(file));
  const auto start = std::chrono::steady_clock::now();
  // Only this call is timed, not the reading or the check before it.
  const Solution solution = Solve(board).value();
  const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
  fmt::print("{}: {} (solved in {:.1f} ms)\n", file.string(), Summarize(Measure(board, solution)), time.count());
  if (!showMoves) return true;
  // A move names its piece by index into the board's pieces; the sign tells which way it goes
  // along its axis.
  for (const auto [piece, sign] : solution.Moves) {
    fmt::print("  {} {}\n", piece, NameOf(DirectionOf(board.Pieces[piece].Axis, sign)));
  }
  return true;
}

bool SolveAll(const Options& options) {
  bool solved = true;
  // Unlike &&, the operator &= evaluates its right side even after a failure, so every file gets
  // its turn.
  for (const auto& file : ListLevels(options.Inputs)) solved &= SolveFile(file, options.ShowMoves);
  return solved;
}

bool Generate(const Options& options) {
  const auto recipes = FromJson<std::vector<Recipe>>(LevelFiles::ReadText(options.Recipes), JsonMode::Exact);
  // All requested numbers are looked up before the first level is generated, so a wrong number
  // leaves no files written.
  for (const int level : options.Only) {
    if (std::ranges::find(recipes, level, &Recipe::Level) == recipes.end()) {
      throw ArgumentError(fmt::format("{} has no recipe for level {}", options.Recipes.string(), level));
    }
  }
  for (const Recipe& recipe : recipes) {
    // An empty list means every recipe.
    if (!options.Only.empty() && std::ranges::count(options.Only, recipe.Level) == 0) continue;
    const auto file = options.Output / Core::LevelPacks::LevelName(recipe.Level);
    LevelFiles::Write(file, GenerateLevel(recipe));
    // Reads the level back from disk, so the printed summary describes the file as it was written.
    SolveFile(file, false);
    // Shows the line at once, even when the output is buffered, since the next level may take a
    // while.
    std::fflush(stdout);
  }
  return true;
}

bool Report(const Options& options) {
  std::vector<Zovavod::LevelInfo> levels;
  // Levels keep the order of the inputs, and the report numbers them by that order, not by their
  // file names.
  std::ranges::transform(ListLevels(options.Inputs), std::back_inserter(levels), LevelFiles::Read);
  WriteLevelReport(levels, options.Output);
  fmt::print("Drew {} levels into {}\n", levels.size(), options.Output.string());
  return true;
}

int Run(int count, char** arguments) {
  CLI::App app("Packs, checks, solves and generates the levels of Zovavod.");
  app.require_subcommand(1);
  Options options;
  bool succeeded = false;
  const auto addCommand = [&](std::string name, std::string description, bool (*command)(const Options&)) {
    // The callback runs during parsing, after addCommand has returned. It therefore copies the
    // command, while the options and the result are locals of Run, which are still alive then.
    return app.add_subcommand(name, description)->callback([&, command] { succeeded = command(options); });
  };
  const auto addLevels = [&](CLI::App* command) {
    command->add_option("levels", options.Inputs, "Level files, or folders of tracks")->required();
    return command;
  };
  const auto addOutput = [&](CLI::App* command) {
    command->add_option("-o,--output", options.Output, "The folder to write into")->required();
    return command;
  };

  CLI::App* pack = addOutput(addCommand("pack", "Make the packs and the manifest of each track", Pack));
  pack->add_option("tracks", options.Inputs, "Folders of tracks, each named after its tag")->required();
  pack->add_option("--config", options.Config, "The CommonConfig document, for the pack size")->required();
  addLevels(addCommand("check", "Report whatever keeps a level from being shipped", Check));
  addLevels(addCommand("solve", "Win levels without boosters, and say how hard they are", SolveAll))
      ->add_flag("--moves", options.ShowMoves,
                 "List the swipes: the piece's index among animals and carts, and its way");
  CLI::App* generate = addOutput(addCommand("generate", "Make levels from their recipes", Generate));
  generate->add_option("recipes", options.Recipes, "A document with a list of recipes")->required();
  generate->add_option("--only", options.Only, "The numbers of the levels to make; all by default");
  addOutput(addLevels(addCommand("report", "Draw the difficulty curve and a contact sheet, as SVG", Report)));

  // On a bad command line or a request for help, this macro prints the message and returns from
  // Run with the exit code of CLI11. Otherwise the command has already run when it is done.
  CLI11_PARSE(app, count, arguments);
  return succeeded ? 0 : 1;
}

}  // namespace
}  // namespace Kelvane::Tools

int main(int count, char** arguments) {
  try {
    return Kelvane::Tools::Run(count, arguments);
  } catch (const std::exception& failure) {
    // Goes to stderr, apart from the results that the commands print to stdout.
    fmt::print(stderr, "zovavod-levels: {}\n", failure.what());
    return 1;
  }
}
