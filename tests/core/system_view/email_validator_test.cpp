#include "core/creatives/email_validator.hpp"

#include <gtest/gtest.h>

namespace Kelvane::Core {
namespace {

TEST(EmailValidator, TakesWhatThePatternMeans) {
  const std::string fortyNine = std::string(40, 'a') + "@mail.com";  // 40 + 9
  const struct {
    std::string Email;
    bool Valid;
  } cases[] = {
      {"first.last@example.com", true},
      {"some-one_2@mail.co.uk", true},
      {"name@host.de\n", true},
      {"иван.петров@почта.рф", true},
      {"e\xCC\x81lise@mail.fr", true},                                      // a combining accent is a word character
      {"\xE0\xA4\x95\xE0\xA4\xBF\xE0\xA4\xB0\xE0\xA4\xA3@mail.in", false},  // a spacing vowel sign is not
      {"\xE0\xA4\x95\xE0\xA4\xB0\xE0\xA4\xA3@mail.in", true},
      {"a\xE2\x80\xBF"
       "b@mail.in",
       true},  // connector punctuation is
      {fortyNine, true},
      {"a" + fortyNine, false},
      {std::string(45, 'a') + "@b.com\n", false},
      {"name@sub.example.com", false},
      {"name@example.info", false},
      {"first+tag@example.com", false},
      {"@example.com", false},
      {"name@.com", false},
      {"name@example", false},
      {"name@example.c", false},
      {"name@example.com.", false},
      {"name@example.com\n\n", false},
      {"na me@example.com", false},
      {"name@@example.com", false},
      {"a@b@example.com", false},
      {"\xF0\x9D\x90\x80@example.com", false},  // a letter beyond 16 bits is no word character to the pattern
      {"\xFF@example.com", false},
      {"", false},
  };
  for (const auto& [email, valid] : cases) EXPECT_EQ(EmailValidator::IsValidEmail(email), valid) << email;
}

}  // namespace
}  // namespace Kelvane::Core
