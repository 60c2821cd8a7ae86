/*
 * Turns lines of text into commands and writes each answer as one line of JSON. Run strips
 * comments and passes a line to Execute, which looks up the first word and hands the remaining
 * Arguments to the command; a thrown exception becomes a failed answer. The constructor registers
 * the commands, which share one Session.
 */
#include "tools/driver/driver.hpp"

#include <iostream>

#include "engine/base/strings.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/session.hpp"

namespace Kelvane::Tools {
namespace {

/// A "#" inside a word, as in a link or a colour, starts no comment.
std::string_view WithoutComment(std::string_view line) {
  // Trimming first lets an indented # count as a whole-line comment; "tap 3 4 # here" is cut to
  // "tap 3 4".
  line = Strings::Trim(line);
  return line.starts_with('#') ? std::string_view() : Strings::Trim(line.substr(0, line.find(" #")));
}

void Write(std::ostream& answers, const Json& answer) {
  // Invalid UTF-8 is replaced rather than thrown on, and the flush lets a reader on a pipe see
  // each answer at once.
  answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

}  // namespace

// Only a view is kept, so the line must outlive the Arguments.
Arguments::Arguments(std::string_view line) : _rest(Strings::Trim(line)) {}

bool Arguments::NextIsNumber() const {
  return !IsEmpty() && Strings::Parse<float>(Arguments(*this).Word()).has_value();
}

std::string Arguments::Word() {
  if (IsEmpty()) throw ArgumentError("An argument is missing");
  const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t"));
  _rest = Strings::Trim(_rest.substr(word.size()));
  return std::string(word);
}

float Arguments::Number() {
  const std::string word = Word();
  const auto number = Strings::Parse<float>(word);
  if (!number || !std::isfinite(*number)) throw ArgumentError(fmt::format("\"{}\" is not a number", word));
  return *number;
}

bool Arguments::Switch() {
  const std::string word = Word();
  if (word != "on" && word != "off") throw ArgumentError(fmt::format("\"{}\" is neither on nor off", word));
  return word == "on";
}

// Braces evaluate left to right, so x is read before y; parentheses wouldn't promise that.
Vec2 Arguments::Point() { return FlipY({Number(), Number()}); }

std::string Arguments::Rest() {
  if (IsEmpty()) throw ArgumentError("An argument is missing");
  return std::string(std::exchange(_rest, {}));
}

Driver::Driver(Session& session) : _session(session) {
  Screen::Resize(session.Options().Size);
  AddSessionCommands(*this, session);
  AddInterfaceCommands(*this, session);
  AddLevelCommands(*this, session);
  AddFarmCommands(*this, session);
  AddCampaignCommands(*this, session);
  AddScriptCommands(*this, session);
}

Json Driver::Execute(std::string_view line) {
  Arguments arguments(line);
  const std::string name = arguments.Word();
  const auto command = _commands.find(name);
  if (command == _commands.end()) throw ArgumentError(fmt::format("There is no command \"{}\"", name));

  Json answer{{"ok", true}};
  command->second(arguments, answer);
  // This is checked after the command has run, so its effects remain though the answer is a
  // failure.
  if (!arguments.IsEmpty()) throw ArgumentError(fmt::format("\"{}\" is too much for {}", arguments.Rest(), name));
  // An answer with only "ok" in it leaves the previous one standing.
  if (answer.size() > 1) _lastAnswer = answer;
  return answer;
}

bool Driver::Run(std::istream& script, std::ostream& answers, bool strict) {
  bool succeeded = true;
  int number = 0;
  for (std::string line; (succeeded || !strict) && std::getline(script, line);) {
    ++number;
    const std::string_view command = WithoutComment(line);
    if (command.empty()) continue;
    try {
      Write(answers, Execute(command));
    } catch (const std::exception& error) {
      Write(answers, {{"ok", false}, {"error", error.what()}, {"line", number}});
      succeeded = false;
    }
  }

  // Errors are read after quitting, so a strict run counts whatever was logged by then.
  _session.Quit();
  if (!strict || _session.Errors().empty()) return succeeded;
  Write(answers, {{"ok", false}, {"error", "The game logged errors"}, {"errors", _session.Errors()}});
  return false;
}

}  // namespace Kelvane::Tools
