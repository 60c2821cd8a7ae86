/*
 * Rewrites the spot names of the parsed offer layout for the current event before the base
 * container uses them.
 */
#include "game/meta/offers/extended_limited_time_offers_container.hpp"

#include <algorithm>
#include <cctype>

#include "engine/describe/type.hpp"
#include "game/data/events/time_limited_events_progress.hpp"

namespace Kelvane::Zovavod {

void ExtendedLimitedTimeOffersContainer::Describe(Type<ExtendedLimitedTimeOffersContainer>& type) {
  type.Bases<Core::LimitedTimeOffersContainer>();
}

void ExtendedLimitedTimeOffersContainer::Construct(TimeLimitedEventsProgress& tleProgress) {
  _tleProgress = &tleProgress;
  // The progress must be set first: GetModel leaves the placeholders as they are while it is null.
  ProcessWaitingLimitedTimerOffer();
}

std::string ExtendedLimitedTimeOffersContainer::SpotOfEvent(std::string spot, const std::string& eventId) {
  constexpr std::string_view placeholder = "{0}";
  // The search resumes behind the inserted id, so a placeholder inside the id itself is not
  // replaced again and the loop ends. An empty id turns "{0}MainLto1" into "MainLto1".
  for (size_t at = spot.find(placeholder); at != std::string::npos; at = spot.find(placeholder, at + eventId.size()))
    spot.replace(at, placeholder.size(), eventId);
  return spot;
}

std::optional<Core::LimitedTimeOffersContainer::Model> ExtendedLimitedTimeOffersContainer::GetModel(
    const std::string& json) {
  std::optional<Model> model = LimitedTimeOffersContainer::GetModel(json);
  if (!_tleProgress || !model) return model;
  std::string eventId = _tleProgress->CurrentEvent.Value();
  // Spot names take the id in lower case, so "WildWest" gives "wildwestMainLto1". The unsigned
  // char parameter keeps tolower defined for bytes above 127.
  std::ranges::transform(eventId, eventId.begin(), [](unsigned char c) { return std::tolower(c); });
  for (auto& [group, spots] : *model) {
    for (std::string& spot : spots) spot = SpotOfEvent(std::move(spot), eventId);
  }
  return model;
}

}  // namespace Kelvane::Zovavod
