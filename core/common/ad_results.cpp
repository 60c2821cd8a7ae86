/*
 * Turns the outcome of an ad load or show into text: the enum names registered here are what the
 * ToString methods print through NameOf, and both timeout factories take their error from one
 * shared message.
 */
#include "core/common/ad_results.hpp"

#include <fmt/format.h>

#include "engine/describe/type.hpp"

namespace Kelvane::Core {
namespace {

// A limit of 2.5 gives "Ad wasn't loaded during 2.5 seconds", for a show as well as for a load.
std::string NotLoadedWithin(float seconds) { return fmt::format("Ad wasn't loaded during {} seconds", seconds); }

}  // namespace

void DescribeEnum(Enum<AdLoadState>& values) {
  using enum AdLoadState;
  values.Add(Timeout, "Timeout").Add(Canceled, "Canceled").Add(MediatorError, "MediatorError");
  values.Add(Unexpected, "Unexpected").Add(Loaded, "Loaded");
}

void DescribeEnum(Enum<AdShowState>& values) {
  using enum AdShowState;
  values.Add(NoInternet, "NoInternet").Add(NotReady, "NotReady").Add(AlreadyShowing, "AlreadyShowing");
  values.Add(MediatorError, "MediatorError").Add(Timeout, "Timeout").Add(Canceled, "Canceled");
  values.Add(Unexpected, "Unexpected").Add(Showed, "Showed").Add(Closed, "Closed");
}

AdLoadResult AdLoadResult::Timeout(float seconds) {
  return {.State = AdLoadState::Timeout, .Error = NotLoadedWithin(seconds)};
}

AdShowResult AdShowResult::Timeout(float seconds) {
  return {.State = AdShowState::Timeout, .Error = NotLoadedWithin(seconds)};
}

// A result made by Ready carries no error, so it reads "Loaded; Error=;".
std::string AdLoadResult::ToString() const { return fmt::format("{}; Error={};", NameOf(State), Error); }

std::string AdShowResult::ToString() const { return fmt::format("{}; Error={};", NameOf(State), Error); }

}  // namespace Kelvane::Core
