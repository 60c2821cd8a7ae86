/*
 * Checks that text typed in for a parameter becomes a number, a truth value or, when neither fits,
 * plain text.
 */
#include "tools/debug/pages/tovrik_entry.hpp"

#include <gmock/gmock.h>

namespace Kelvane::Tools {
namespace {

TEST(TovrikEntry, AHandSetParameterIsTypedByTheFirstReadingThatFits) {
  EXPECT_EQ(TovrikEntry::ParseValue("5"), Core::SpotValue(5));
  EXPECT_EQ(TovrikEntry::ParseValue("0.5"), Core::SpotValue(0.5));
  EXPECT_EQ(TovrikEntry::ParseValue("true"), Core::SpotValue(true));
  EXPECT_EQ(TovrikEntry::ParseValue("TRUE"), Core::SpotValue(true));
  // Case and outer spaces do not count, but the whole word must match, so "truest" stays text.
  EXPECT_EQ(TovrikEntry::ParseValue(" False "), Core::SpotValue(false));
  EXPECT_EQ(TovrikEntry::ParseValue("truest"), Core::SpotValue(std::string("truest")));
  EXPECT_EQ(TovrikEntry::ParseValue("abc"), Core::SpotValue(std::string("abc")));
}

}  // namespace
}  // namespace Kelvane::Tools
