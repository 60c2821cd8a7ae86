#include "core/network/network_service.hpp"

#include "tests/support/scene_test.hpp"

namespace Kelvane::Core {
namespace {

using NetworkServiceTest = SceneTest;

TEST_F(NetworkServiceTest, EachQuestionFindsTheNetworkAsItIsNow) {
  NetworkService network;
  EXPECT_TRUE(network.IsNetworkReachable());
  // A product tapped in the same second as the network went must not open the store's sheet.
  _host.SetNetworkReachable(false);
  EXPECT_FALSE(network.IsNetworkReachable());
  EXPECT_EQ(network.Reachability().Value(), NetworkService::NetworkState::NotReachable);
  _host.SetNetworkReachable(true);
  EXPECT_TRUE(network.IsNetworkReachable());
  network.ForceDisabled = true;
  EXPECT_FALSE(network.IsNetworkReachable());
}

}  // namespace
}  // namespace Kelvane::Core
