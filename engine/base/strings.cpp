#include "engine/base/strings.hpp"

#include <algorithm>

namespace Kelvane::Strings {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view Spaces = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(Spaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Spaces) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& letter : result) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  for (char& letter : result) {
    if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
  }
  return result;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) { return ToLower(left) == ToLower(right); }

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  return ToLower(text).find(ToLower(part)) != std::string::npos;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const size_t end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  while (!from.empty()) {
    const size_t found = text.find(from);
    if (found == std::string_view::npos) break;
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

}  // namespace Kelvane::Strings
