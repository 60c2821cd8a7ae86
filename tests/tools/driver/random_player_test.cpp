#include "tools/driver/random_player.hpp"

#include <gtest/gtest.h>

namespace Kelvane::Tools {
namespace {

constexpr std::string_view OfflineStart =
    "[Tovrik.RemoteConfig]: Won't wait for config fetch because there is no internet connection - use default config";

TEST(ErrorsOfInputs, AStartThatFoundTheNetworkOffIsTheOnlyErrorThePlayerCauses) {
  ErrorsOfInputs errors;
  EXPECT_FALSE(errors.IsAnswerToInput(OfflineStart)) << "the network has been on since the start";
  errors.NetworkSwitched(false);
  EXPECT_TRUE(errors.IsAnswerToInput(OfflineStart));
  for (const std::string_view other :
       {"[Tovrik.RemoteConfig]: Config fetching timeout - use default config",
        "Can't load content from https://example.com/a.png with error no answer", "Something broke"}) {
    EXPECT_FALSE(errors.IsAnswerToInput(other)) << other;
  }
  // Switched on again, the start may have come while it was off.
  errors.NetworkSwitched(true);
  EXPECT_TRUE(errors.IsAnswerToInput(OfflineStart));
  errors.Started(true);
  EXPECT_FALSE(errors.IsAnswerToInput(OfflineStart));
  // A start with the network still off finds it so.
  errors.Started(false);
  EXPECT_TRUE(errors.IsAnswerToInput(OfflineStart));
}

}  // namespace
}  // namespace Kelvane::Tools
