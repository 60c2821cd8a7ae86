/*
 * Adds the commands with which a script checks the last answer, runs other commands, and reads or
 * writes files. A claim passes from Expect through Select, which finds the value, to Holds, which
 * tests it; a claim that does not hold is thrown as an Error. "repeat" and "fails" hand their
 * commands back to the driver, so these can be nested.
 */
#include "engine/base/strings.hpp"
#include "engine/describe/json.hpp"
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/driver.hpp"
#include "tools/driver/session.hpp"

namespace Kelvane::Tools {
namespace {

// Limits how much of the actual value a failed claim prints, in bytes of its JSON text.
constexpr std::size_t LongestQuote = 1500;

/// What is not JSON is a string.
Json ValueOf(const std::string& text) {
  // The last argument makes the parser return a discarded value instead of throwing. So 5 becomes
  // a number and abc a string.
  Json value = Json::parse(text, nullptr, false);
  return value.is_discarded() ? Json(text) : value;
}

/// An object matches a pattern whose members it all matches.
bool Matches(const Json& value, const Json& pattern) {
  // Just objects match in part: {"a":1,"b":2} matches {"a":1}, but [{"a":1,"b":2}] does not match
  // [{"a":1}], since arrays are compared whole.
  if (!value.is_object() || !pattern.is_object()) return value == pattern;
  for (const auto& [key, member] : pattern.items()) {
    if (!value.contains(key) || !Matches(value[key], member)) return false;
  }
  return true;
}

// Between two strings this is 0 or 1, whether the needle occurs, not how often. In an array the
// items are counted, in an object the member values, and null has none.
std::size_t CountOf(const Json& haystack, const Json& needle) {
  if (haystack.is_string() && needle.is_string()) {
    return haystack.get<std::string>().find(needle.get<std::string>()) != std::string::npos;
  }
  return std::count_if(haystack.begin(), haystack.end(), [&](const Json& item) { return Matches(item, needle); });
}

/// Steps are joined by dots: a key, an index (from the end when negative), or "count".
Json Select(Json value, const std::string& path) {
  for (const std::string& step : Strings::Split(path, '.')) {
    const int size = static_cast<int>(value.size());
    // With three items, -1 becomes (-1 + 3) % 3 = 2, the last. An empty array fails the range
    // check, so the remainder is never taken by zero.
    if (const auto index = Strings::Parse<int>(step); value.is_array() && index && *index >= -size && *index < size) {
      value = Json(value[(*index + size) % size]);
    } else if (value.contains(step)) {
      // Comes before the "count" step, so an object's own "count" member wins over its size.
      value = Json(value[step]);
    } else if (step == "count" && value.is_structured()) {
      value = size;
    } else {
      throw Error(fmt::format("The answer has no \"{}\" of {}", step, path));
    }
  }
  return value;
}

/// JSON, or else a string; "@PATH" is what the answer holds there.
Json ExpectedValue(const Json& answer, const std::string& text) {
  return text.starts_with('@') ? Select(answer, text.substr(1)) : ValueOf(text);
}

bool Holds(const Json& answer, const Json& actual, const std::string& test, Arguments& arguments) {
  // The number stands before the pattern, as in "lines counts 2 PATTERN", so it must be taken
  // before Rest.
  if (test == "counts") {
    const int count = RoundToInt(arguments.Number());
    // cmp_equal compares signed with unsigned by value, so a negative count equals no result.
    return std::cmp_equal(CountOf(actual, ExpectedValue(answer, arguments.Rest())), count);
  }
  const Json expected = ExpectedValue(answer, arguments.Rest());
  if (test == "==") return Matches(actual, expected);
  if (test == "!=") return !Matches(actual, expected);
  if (test == "has") return CountOf(actual, expected) > 0;
  if (test == "lacks") return CountOf(actual, expected) == 0;
  // Both sides must be numbers; get throws on a string.
  if (test == "<") return actual.get<double>() < expected.get<double>();
  if (test == ">") return actual.get<double>() > expected.get<double>();
  throw ArgumentError(fmt::format("There is no test \"{}\"", test));
}

// The claim is read from left to right: path, test, then what Holds takes. "lines.-1.id == 7"
// selects the id of the last line and compares it with 7.
void Expect(const Json& answer, const std::string& claim) {
  Arguments arguments(claim);
  const Json actual = Select(answer, arguments.Word());
  const std::string test = arguments.Word();
  if (Holds(answer, actual, test, arguments)) return;
  throw Error(fmt::format("Expected {}, but it is {}", claim, actual.dump().substr(0, LongestQuote)));
}

void ReadFile(const std::filesystem::path& path, Json& answer) {
  const auto text = Files::ReadText(path);
  // Set in either case, so a script can also claim that a file is absent; "content" is there just
  // when the text was read.
  answer["exists"] = text.has_value();
  if (text) answer["content"] = ValueOf(*text);
}

/// A document of the game's assets as the game reads it: without its comments.
void ReadAsset(Session& session, const std::filesystem::path& path, Json& answer) {
  session.Game();
  const auto text = Files::ReadText(Host::Current().AssetFolder() / path);
  if (!text) throw IoError(fmt::format("Cannot read the asset {}", path.string()));
  answer["document"] = ParseJson(*text);
}

Json ReadJournal(const std::filesystem::path& path) {
  Json lines = Json::array();
  // A file that cannot be read gives an empty array, not a failure. Empty pieces, such as the one
  // after a final newline, are skipped.
  for (const std::string& line : Strings::Split(Files::ReadText(path).value_or(""), '\n')) {
    if (!line.empty()) lines.push_back(ValueOf(line));
  }
  return lines;
}

void Repeat(Driver& driver, Arguments& arguments) {
  const int count = RoundToInt(arguments.Number());
  // The split is at every semicolon, so a repeated command cannot contain one. "repeat 2 a;b" runs
  // a, b, a, b; an exception from Execute ends all rounds.
  const auto commands = Strings::Split(arguments.Rest(), ';');
  for (int round = 0; round < count; ++round) {
    for (const std::string& command : commands) driver.Execute(command);
  }
}

void ExpectFailure(Driver& driver, const std::string& command, Json& answer) {
  try {
    driver.Execute(command);
  } catch (const Error& error) {
    answer["failure"] = error.what();
    return;
  }
  // Stands outside the try, or the handler above would catch it and take it for the expected
  // failure.
  throw Error(fmt::format("Expected \"{}\" to fail", command));
}

}  // namespace

// The commands hold references to driver and session, so both must live as long as the commands
// may run.
void AddScriptCommands(Driver& driver, Session& session) {
  driver.Add("expect", [&](Arguments& arguments, Json&) { Expect(driver.LastAnswer(), arguments.Rest()); });
  driver.Add("fails", [&](Arguments& arguments, Json& answer) { ExpectFailure(driver, arguments.Rest(), answer); });
  driver.Add("repeat", [&](Arguments& arguments, Json&) { Repeat(driver, arguments); });

  driver.Add("file",
             [&](Arguments& arguments, Json& answer) { ReadFile(session.DataFolder() / arguments.Word(), answer); });
  driver.Add("asset", [&](Arguments& arguments, Json& answer) { ReadAsset(session, arguments.Word(), answer); });
  driver.Add("write", [&](Arguments& arguments, Json&) {
    // The path is taken in a statement of its own: within one call the order of Word and Rest
    // would not be fixed.
    const auto path = session.DataFolder() / arguments.Word();
    Files::WriteAtomically(path, arguments.Rest());
  });
  driver.Add("journal", [&](Arguments& arguments, Json& answer) {
    answer["lines"] = ReadJournal(session.DataFolder() / "journal" / (arguments.Word() + ".jsonl"));
  });
}

}  // namespace Kelvane::Tools
