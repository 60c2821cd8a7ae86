#include "core/config/secret_mask.hpp"

#include <array>
#include <cctype>

#include "engine/base/strings.hpp"

namespace Kelvane::Core {
namespace {

// Gives 0 to 15, or -1 for any other character, which ReadString takes as a broken escape.
int HexDigitValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

/// Reads the text as a sequence of JSON's tokens, comments skipped; refuses what is none.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _text(text) {}

  enum class Kind { End, Punctuation, String, Scalar, Unreadable };
  // Begin and End are offsets into the scanned text, End one past the last character, so a caller
  // can cut out the raw token.
  struct Token {
    Kind Kind = Kind::End;
    size_t Begin = 0;
    size_t End = 0;
    /// A string's text with its escapes resolved.
    std::string Decoded;
  };

  Token Next() {
    SkipBlanks();
    Token token{.Begin = _at, .End = _at};
    if (_at >= _text.size()) return token;
    const char first = _text[_at];
    if (std::string_view("{}[]:,").find(first) != std::string_view::npos) {
      token.Kind = Kind::Punctuation;
      token.End = ++_at;
    } else if (first == '"') {
      token.Kind = ReadString(token.Decoded) ? Kind::String : Kind::Unreadable;
      token.End = _at;
    } else if (first == '-' || (first >= '0' && first <= '9') || IsWordStart()) {
      while (_at < _text.size() && IsScalarCharacter(_text[_at])) ++_at;
      token.End = _at;
      token.Kind = IsScalar(_text.substr(token.Begin, token.End - token.Begin)) ? Kind::Scalar : Kind::Unreadable;
    } else {
      // The position does not move here, so a further call would give the same token again; a
      // caller has to stop at Unreadable.
      token.Kind = Kind::Unreadable;
    }
    return token;
  }

 private:
  // Wider than what IsScalar accepts, so that a word such as nullx or 12_3 is taken whole and
  // refused, not split into a good token and a rest.
  static bool IsScalarCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '-' || character == '+' ||
           character == '.' || character == '_';
  }
  // A number is judged by its first character and its alphabet, not by JSON's full grammar: 1e-5
  // passes, and so does 1-2. The scan needs only where it ends.
  static bool IsScalar(std::string_view word) {
    if (word == "true" || word == "false" || word == "null") return true;
    if (word.empty() || !(word[0] == '-' || (word[0] >= '0' && word[0] <= '9'))) return false;
    return word.find_first_not_of("0123456789+-.eE") == std::string_view::npos;
  }
  // The cast is needed because isalpha is undefined for a negative char, which a byte beyond ASCII
  // can be.
  bool IsWordStart() const { return std::isalpha(static_cast<unsigned char>(_text[_at])) != 0; }

  void SkipBlanks() {
    while (_at < _text.size()) {
      if (std::isspace(static_cast<unsigned char>(_text[_at]))) {
        ++_at;
      } else if (_text.substr(_at, 2) == "//") {
        const size_t end = _text.find('\n', _at);
        _at = end == std::string_view::npos ? _text.size() : end;
      } else if (_text.substr(_at, 2) == "/*") {
        const size_t end = _text.find("*/", _at + 2);
        _at = end == std::string_view::npos ? _text.size() : end + 2;
      } else {
        return;
      }
    }
  }

  /// From the opening quote to past the closing one; false for a string that does not end or has a bad escape.
  bool ReadString(std::string& decoded) {
    ++_at;
    while (_at < _text.size()) {
      const char character = _text[_at++];
      if (character == '"') return true;
      // Without this, a string that lost its closing quote would run on to the next quote in the
      // document, and keys and values after it would be read the wrong way round.
      if (character == '\n') return false;
      if (character != '\\') {
        decoded += character;
        continue;
      }
      if (_at >= _text.size()) return false;
      const char escape = _text[_at++];
      if (escape == 'u') {
        if (_at + 4 > _text.size()) return false;
        unsigned code = 0;
        // The most significant digit comes first: 0041 gives 0, 0, 4 and then 4 * 16 + 1 = 65, the
        // letter A.
        for (const char digit : _text.substr(_at, 4)) {
          const int value = HexDigitValue(digit);
          if (value < 0) return false;
          code = code * 16 + static_cast<unsigned>(value);
        }
        _at += 4;
        // The name is compared, not shown: what lies outside ASCII counts as a letter of no word.
        decoded += code < 0x80 ? static_cast<char>(code) : '?';
      } else if (std::string_view("\"\\/bfnrt").find(escape) != std::string_view::npos) {
        decoded += escape;
      } else {
        return false;
      }
    }
    return false;
  }

  // A view only: the text must outlive the scanner.
  std::string_view _text;
  size_t _at = 0;
};

}  // namespace

// The words match anywhere in the lowered name: "ApiKey" is secret, and so is "KeyboardLayout",
// whose value is then hidden too.
bool IsSecretName(std::string_view key) {
  static constexpr std::array<std::string_view, 4> Words = {"key", "token", "secret", "password"};
  const std::string lower = Strings::ToLower(key);
  for (const std::string_view word : Words) {
    if (lower.find(word) != std::string::npos) return true;
  }
  return false;
}

// For {"id": 1, "token": "abc"} the value spans offsets 19 to 24: the text before 19 is copied,
// the mark is added, and copying resumes at 24 with the closing brace.
std::optional<std::string> WithoutSecrets(std::string_view text) {
  using Kind = Scanner::Kind;
  Scanner scanner(text);
  std::string result;
  // The offset up to which the text has been dealt with, copied or masked.
  size_t copied = 0;
  // A string followed by a colon is a key; the value after a secret one is skipped whole.
  std::optional<Scanner::Token> pending;
  bool masking = false;
  int depth = 0;
  size_t maskBegin = 0;
  for (Scanner::Token token = scanner.Next();; token = scanner.Next()) {
    if (token.Kind == Kind::Unreadable) return std::nullopt;
    if (token.Kind == Kind::End) break;
    // Inside a secret list or object only the nesting matters: for [1, {"a": 2}] the depth goes 1,
    // 2, 1, 0, and the value ends at the last bracket. A bracket within a string does not count,
    // since a string is one token.
    if (masking) {
      const std::string_view mark = text.substr(token.Begin, token.End - token.Begin);
      if (token.Kind == Kind::Punctuation && (mark == "{" || mark == "[")) ++depth;
      if (token.Kind == Kind::Punctuation && (mark == "}" || mark == "]")) --depth;
      const bool ends = depth == 0 && !(token.Kind == Kind::Punctuation && (mark == "," || mark == ":"));
      if (depth < 0) return std::nullopt;
      if (ends) {
        result += text.substr(copied, maskBegin - copied);
        result += "\"***\"";
        copied = token.End;
        masking = false;
      }
      continue;
    }
    if (pending) {
      const bool isKey = token.Kind == Kind::Punctuation && text[token.Begin] == ':';
      if (isKey && IsSecretName(pending->Decoded)) {
        const Scanner::Token value = scanner.Next();
        if (value.Kind == Kind::Unreadable || value.Kind == Kind::End) return std::nullopt;
        const std::string_view mark = text.substr(value.Begin, value.End - value.Begin);
        // A comma, a colon or a closing bracket here means that the key has no value to mask.
        if (value.Kind == Kind::Punctuation && mark != "{" && mark != "[") return std::nullopt;
        maskBegin = value.Begin;
        // An opening bracket is already the first level; a string or scalar is complete in this
        // one token and is replaced at once.
        depth = value.Kind == Kind::Punctuation ? 1 : 0;
        if (depth == 0) {
          result += text.substr(copied, maskBegin - copied);
          result += "\"***\"";
          copied = value.End;
        } else {
          masking = true;
        }
        // The value's token has been consumed, so a secret string is never itself taken for a key.
        pending.reset();
        continue;
      }
      pending.reset();
    }
    if (token.Kind == Kind::String) pending = token;
  }
  // A secret's list or object that the text never closes has no end to show after.
  if (masking) return std::nullopt;
  // Without any secret, copied is still 0 and the text comes back unchanged.
  result += text.substr(copied);
  return result;
}

}  // namespace Kelvane::Core
