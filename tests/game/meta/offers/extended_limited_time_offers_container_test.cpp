#include "game/meta/offers/extended_limited_time_offers_container.hpp"

#include <gtest/gtest.h>

namespace Kelvane::Zovavod {
namespace {

TEST(ExtendedLimitedTimeOffersContainer, ASpotNamesTheCurrentModeWhereItsPlaceholderStands) {
  const struct {
    const char* Spot;
    const char* Event;
    const char* Expected;
  } cases[] = {
      {"{0}MainLto1", "wildwest", "wildwestMainLto1"},
      {"shopOffer", "wildwest", "shopOffer"},
      {"{0}MainLto1", "", "MainLto1"},
      {"{0}_{0}", "zoo", "zoo_zoo"},
      // Only the placeholder is replaced: nothing else of a remote name is read as a format.
      {"{1}spot{}", "zoo", "{1}spot{}"},
      {"{{0}}", "cars", "{cars}"},
      {"{0}", "{0}", "{0}"},
  };
  for (const auto& [spot, event, expected] : cases)
    EXPECT_EQ(ExtendedLimitedTimeOffersContainer::SpotOfEvent(spot, event), expected) << spot << " " << event;
}

}  // namespace
}  // namespace Kelvane::Zovavod
