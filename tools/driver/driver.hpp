#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/math.hpp"
#include "engine/describe/value_type.hpp"

namespace Kelvane::Tools {

class Session;

/// What is left of a command's line. Taking what is not there throws.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return _rest.empty(); }
  bool NextIsNumber() const;
  std::string Word();
  float Number();
  float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }
  /// "on" or "off".
  bool Switch();
  /// Two numbers in the driver's pixels, as a point of the screen.
  Vec2 Point();
  std::string Rest();

 private:
  std::string_view _rest;
};

/// Runs commands on a session, and answers each with an object. `docs/driver.md` lists them.
class Driver {
 public:
  /// Fails by throwing; otherwise adds what it has to tell to the answer.
  using Command = std::function<void(Arguments& arguments, Json& answer)>;

  /// How long a command that waits for something waits, unless it is told.
  static constexpr float Patience = 30;

  explicit Driver(Session& session);

  void Add(std::string name, Command command) { _commands[std::move(name)] = std::move(command); }

  /// Throws when the command fails.
  Json Execute(std::string_view line);
  /// Answers each line with a line, and says whether all went well. A strict run stops at the first failure, and also
  /// fails when the game has logged an error.
  bool Run(std::istream& script, std::ostream& answers, bool strict);

  /// That of the last command that had something to tell.
  const Json& LastAnswer() const { return _lastAnswer; }

 private:
  Session& _session;
  std::map<std::string, Command> _commands;
  Json _lastAnswer = Json::object();
};

}  // namespace Kelvane::Tools
