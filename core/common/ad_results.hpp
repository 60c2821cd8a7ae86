/*
 * Carries the outcome of an ad load or show as a plain value, so a failure travels as a state and
 * a message that the caller reads. Each factory sets the state together with what belongs to it:
 * Ready adds the impression, the others an error text. No factory sets Displayed, so the show
 * results they make keep it false.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/describe/type_fwd.hpp"
#include "sdk/model/tracking_records.hpp"

namespace Kelvane::Core {

using AdImpression = std::shared_ptr<const Tovrik::IAdsImpression>;

enum class AdLoadState { Timeout, Canceled, MediatorError, Unexpected, Loaded };
enum class AdShowState {
  NoInternet,
  NotReady,
  AlreadyShowing,
  MediatorError,
  Timeout,
  Canceled,
  Unexpected,
  Showed,
  Closed
};
void DescribeEnum(Enum<AdLoadState>& values);
void DescribeEnum(Enum<AdShowState>& values);

/// How a load of an interstitial or a rewarded video ended.
struct AdLoadResult {
  // The only factory that fills Impression; the pointer is moved in, so the result takes over the
  // caller's share of it.
  static AdLoadResult Ready(AdImpression impression) {
    return {.State = AdLoadState::Loaded, .Impression = std::move(impression)};
  }
  static AdLoadResult Timeout(float seconds);
  static AdLoadResult Canceled() { return {.State = AdLoadState::Canceled, .Error = "Operation was canceled"}; }
  static AdLoadResult MediatorError(std::string message) {
    return {.State = AdLoadState::MediatorError, .Error = std::move(message)};
  }
  static AdLoadResult Unexpected(std::string message) {
    return {.State = AdLoadState::Unexpected, .Error = std::move(message)};
  }

  /// "{state}; Error={error};"
  std::string ToString() const;

  // A load result that nobody filled in counts as a failure, not as Loaded.
  AdLoadState State = AdLoadState::Unexpected;
  std::string Error;
  AdImpression Impression;
};

/// How a show of an ad ended. `Showed` and `Closed` are set by the show itself.
struct AdShowResult {
  static AdShowResult NotReady() { return {.State = AdShowState::NotReady, .Error = "Ads mediator is not ready yet"}; }
  static AdShowResult AlreadyShowing() {
    return {.State = AdShowState::AlreadyShowing, .Error = "There is another show operation"};
  }
  static AdShowResult MediatorError(std::string message) {
    return {.State = AdShowState::MediatorError, .Error = std::move(message)};
  }
  static AdShowResult Timeout(float seconds);
  static AdShowResult Canceled() { return {.State = AdShowState::Canceled, .Error = "Operation was canceled"}; }
  static AdShowResult Unexpected(std::string message) {
    return {.State = AdShowState::Unexpected, .Error = std::move(message)};
  }

  /// "{state}; Error={error};"
  std::string ToString() const;

  // Unlike a load, an untouched show result reads as Closed, so a failure has to be set
  // explicitly.
  AdShowState State = AdShowState::Closed;
  /// The ad reached the screen.
  bool Displayed = false;
  std::string Error;
  // Null until the show sets it, since no show factory does.
  AdImpression Impression;
};

}  // namespace Kelvane::Core
