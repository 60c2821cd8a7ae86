/*
 * Describes how loading or showing an ad ended: a state, an error text and the ad's impression
 * travel together as one value.
 */
#pragma once

#include <memory>
#include <string>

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

struct AdLoadResult {
  static AdLoadResult MediatorError(std::string message) { return {AdLoadState::MediatorError, std::move(message)}; }

  AdLoadState State;
  std::string Error;
  // Shared and constant, so copies of a result point at the same impression. It is null where none
  // was given, as after MediatorError.
  AdImpression Impression;
};

struct AdShowResult {
  static AdShowResult NotReady() { return {.State = AdShowState::NotReady, .Error = "Ads mediator is not ready yet"}; }

  AdShowState State;
  /// The ad reached the screen.
  bool Displayed = false;
  std::string Error;
  AdImpression Impression;
};

}  // namespace Kelvane::Core
