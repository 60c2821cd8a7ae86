/*
 * Turns the command line into session options, then lets a Driver read commands from the script
 * file or standard input and write to standard output. Options read as text are converted after
 * parsing and before the session is built from them. The exit code is 0 when Run returns true, and
 * 1 when it returns false or a standard exception reaches main.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/driver/driver.hpp"
#include "tools/driver/head_start.hpp"
#include "tools/driver/session.hpp"

// The try covers the whole body, so a rejected option value or a Session that throws while being
// built ends as a line on standard error and exit code 1.
int main(int argc, char** argv) try {
  using namespace Kelvane;

  Tools::SessionOptions options;
  std::string size;
  std::string utc;
  std::string level;
  std::string script;
  bool strict = false;
  CLI::App command("Plays Zovavod without a window: one command a line in, one line of JSON out.");
  command.add_option("script", script, "The commands; standard input if not given")->check(CLI::ExistingFile);
  command.add_option("--data-dir", options.DataFolder, "A new temporary folder if not given")->type_name("DIR");
  command.add_option("--size", size, "The screen's size (540x1170)")->type_name("WxH");
  command.add_option("--seed", options.Seed, "Of every random generator");
  command.add_option("--utc", utc, "The date and time at the start")->type_name("ISO-8601");
  command.add_option("--level", level, "Start as a player who has come to this level, or past-campaign")
      ->type_name("N");
  command.add_option("--language", options.Language, "The device's language (en)");
  command.add_option("--level-file", options.LevelFile, "Play this level document as a preview")
      ->check(CLI::ExistingFile);
  // The leading "!" makes CLI11 store false when the flag is given, so --no-draw clears Draws.
  command.add_flag("!--no-draw", options.Draws, "Draw nothing but shots");
  command.add_flag("--real-time", options.KeepsTime,
                   "Let each frame move the clock by the sixtieths of a second that the one before it took");
#if ZOVAVOD_DEVELOPMENT
  command.add_flag(
      "--ask-consent", [&options](std::int64_t) { options.AnswersConsent = false; },
      "Leave the privacy consent and the consent form to the script, as a new player meets them");
  command.add_flag("--editor", options.Editor, "Run as in the editor, where the marketing SDK plays canned campaigns");
  command
      .add_option("--level-editor", options.LevelEditorFolder, "Open the level editor on this folder of level files")
      ->check(CLI::ExistingDirectory)
      ->type_name("DIR");
#endif
  command.add_flag("--strict", strict, "Stop at the first failure, and fail if the game logs an error");
  // The macro returns from main itself on --help or a parse error, with CLI11's own exit code.
  CLI11_PARSE(command, argc, argv);

  // Text left empty means the option was not given, and the session option then keeps its default.
  if (!size.empty()) options.Size = Screen::ParseSize(size);
  if (!level.empty()) {
    options.Level = Tools::HeadStart::ParseLevel(level);
    if (!options.Level) throw ArgumentError("--level takes a number from 1, or past-campaign");
  }
  if (!options.LevelEditorFolder.empty())
    options.LevelEditorFolder = std::filesystem::absolute(options.LevelEditorFolder);
  if (!utc.empty()) {
    options.Utc = DateTime::ParseIso8601(utc);
    if (!options.Utc) throw ArgumentError("--utc takes a date such as 2026-01-31T12:00:00Z");
  }

  Tools::Session session(options);
  // Without a script this stream does not open, which does no harm: Run is then given std::cin.
  std::ifstream file(script);
  return Tools::Driver(session).Run(script.empty() ? std::cin : file, std::cout, strict) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "zovavod-drive: " << error.what() << '\n';
  return 1;
}
