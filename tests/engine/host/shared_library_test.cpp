/*
 * Loads the C library to call a function found by name, and checks that a failure names the
 * library and the missing symbol.
 */
#include "engine/host/shared_library.hpp"

#include <cstring>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/errors.hpp"

namespace Kelvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SharedLibrary, FindsAFunctionAndNamesWhatIsMissing) {
  const SharedLibrary c("libc.so.6");
  // decltype yields the function's type, so the result can be called at once.
  EXPECT_EQ(c.Find<decltype(std::strlen)>("strlen")("four"), 4);

  EXPECT_THAT([&] { c.Find<void()>("no_such_function"); },
              ThrowsMessage<Error>(AllOf(HasSubstr("libc.so.6"), HasSubstr("no_such_function"))));
  EXPECT_THAT([] { SharedLibrary("libno-such-library.so.1"); },
              ThrowsMessage<Error>(HasSubstr("libno-such-library.so.1")));
}

}  // namespace
}  // namespace Kelvane
