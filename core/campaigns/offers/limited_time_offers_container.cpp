/*
 * Keeps the offer badges on screen in step with two sources: the offers that the SDK adds and
 * removes, and a remote JSON layout that maps groups to spots. An offer whose spot has a group
 * becomes a clone of a template there; one without a place goes to the waiting list. Each layout
 * update retries the waiting offers, then reorders the badges and drops those without a place,
 * whose offers wait again. Badge nodes can die on their own, so they are held by Ref and checked
 * before use.
 */
#include "core/campaigns/offers/limited_time_offers_container.hpp"

#include <algorithm>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "core/campaigns/offers/limited_time_offer.hpp"
#include "core/config/remote_config.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/layout/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {
namespace {

using Offers = std::vector<std::shared_ptr<Tovrik::LtoInfo>>;

/// The last offer of each spot, in the order of the spots' first offers: a spot shows one badge, its last offer's.
Offers LastOfEachSpot(const Offers& offers) {
  // For offers A1, B1, A2 on spots A and B the result is A2, B1: the later offer takes over the
  // place of the first. The map's keys view the Spot strings of the input offers, which outlive
  // it.
  Offers last;
  std::unordered_map<std::string_view, size_t> places;
  for (const std::shared_ptr<Tovrik::LtoInfo>& offer : offers) {
    const auto [place, isNew] = places.try_emplace(offer->Spot, last.size());
    if (isNew) {
      last.push_back(offer);
    } else {
      last[place->second] = offer;
    }
  }
  return last;
}

}  // namespace

void LimitedOffersGroupData::Describe(Type<LimitedOffersGroupData>& type) {
  type.Field("Group", &LimitedOffersGroupData::Group);
  type.Field("Content", &LimitedOffersGroupData::Content);
}

void LimitedTimeOffersContainer::Describe(Type<LimitedTimeOffersContainer>& type) {
  type.Bases<Component>();
  type.Field("_feature", &LimitedTimeOffersContainer::_feature);
  type.Field("_template", &LimitedTimeOffersContainer::_template);
  type.Field("_groups", &LimitedTimeOffersContainer::_groups);
}

void LimitedTimeOffersContainer::Construct(Container& di, IRemoteConfig& remoteConfig,
                                           std::vector<ILtoTemplateProvider*> ltoTemplateProviders) {
  _di = &di;
  _remoteConfig = &remoteConfig;
  _ltoTemplateProviders = std::move(ltoTemplateProviders);
}

std::vector<LimitedTimeOfferDynamic*> LimitedTimeOffersContainer::Offers() const {
  std::vector<LimitedTimeOfferDynamic*> alive;
  for (const Ref<LimitedTimeOfferDynamic>& badge : _offers)
    if (LimitedTimeOfferDynamic* target = badge.Get()) alive.push_back(target);
  return alive;
}

void LimitedTimeOffersContainer::Start() {
  if (!Tovrik::TovrikManager::Initialized()) return;
  // Offers that were active before this component started are taken here; the subscription below
  // brings the later ones.
  for (const std::shared_ptr<Tovrik::LtoInfo>& offer : LastOfEachSpot(Tovrik::TovrikManager::Lto::GetActiveLtoOffers()))
    ProcessLimitedTimeOffer(offer).Forget();
  _disposers += Tovrik::TovrikManager::Lto::OnAdded().Subscribe([this](const std::shared_ptr<Tovrik::LtoInfo>& offer) {
    _arriving.push_back(offer);
    // Just the first offer of a batch starts the task; those that follow before the next frame
    // join the list it will take.
    if (_arriving.size() == 1) TakeArrivingOffers().Forget();
  });
  _disposers +=
      Tovrik::TovrikManager::Lto::OnRemoved().Subscribe([this](const std::shared_ptr<Tovrik::LtoInfo>& offer) {
        std::erase(_waitOffers, offer);
        std::erase(_arriving, offer);
        // A badge keeps its offer for a later layout only while the offer runs.
        for (auto& [badge, kept] : _badgeOffers)
          if (kept == offer) kept = nullptr;
      });
  // Run once by hand, so that the layout already at hand is applied without waiting for an update.
  FeaturesUpdatedHandler();
  if (_remoteConfig) _disposers += _remoteConfig->OnFeaturesUpdated().Subscribe([this] { FeaturesUpdatedHandler(); });
}

void LimitedTimeOffersContainer::OnDestroy() { _disposers.Clear(); }

std::optional<LimitedTimeOffersContainer::Model> LimitedTimeOffersContainer::GetModel(const std::string& json) {
  // Parsed without exceptions and with comments allowed; a broken text gives a value that is no
  // object. The ordered type keeps the groups in the order of the text.
  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(json, nullptr, false, true);
  if (!document.is_object()) return std::nullopt;
  Model model;
  for (const auto& [group, spots] : document.items()) {
    // One wrong entry rejects the whole layout. {"left": ["a", "b"], "right": ["c"]} gives two
    // groups, while {"left": ["a", 1]} gives nothing.
    if (!spots.is_array()) return std::nullopt;
    std::vector<std::string>& names = model.emplace_back(group, std::vector<std::string>()).second;
    for (const nlohmann::ordered_json& spot : spots) {
      if (!spot.is_string()) return std::nullopt;
      names.push_back(spot.get<std::string>());
    }
  }
  // Reached after the whole text was accepted, so a rejected one does not replace the last good
  // layout here.
  _currentModel = json;
  return model;
}

std::optional<LimitedTimeOffersContainer::Model> LimitedTimeOffersContainer::CurrentModel() {
  std::optional<std::string> text = _remoteConfig ? _remoteConfig->TryGetText(_feature) : std::nullopt;
  // A missing or empty remote text falls back to the last accepted layout. A new text that is
  // invalid does not: GetModel then returns nothing.
  if (!text || text->empty() || text == _currentModel) text = _currentModel;
  if (!text) return std::nullopt;
  return GetModel(*text);
}

const LimitedOffersGroupData* LimitedTimeOffersContainer::FindGroup(const std::string& name) const {
  const auto found = std::ranges::find(_groups, name, &LimitedOffersGroupData::Group);
  // A group whose Content no longer exists counts as absent, so callers may use Content without a
  // check.
  return found == _groups.end() || !found->Content ? nullptr : &*found;
}

Task<> LimitedTimeOffersContainer::ProcessLimitedTimeOffer(std::shared_ptr<Tovrik::LtoInfo> offer) {
  // The spot's old badge goes first, even if the new offer then has to wait. The loop must stop
  // after the erase, which invalidates its iterator.
  for (auto badge = _offers.begin(); badge != _offers.end(); ++badge)
    if (LimitedTimeOfferDynamic* same = badge->Get(); same && same->OfferSpot() == offer->Spot) {
      _badgeOffers.erase(same);
      same->GetNode().Destroy();
      _offers.erase(badge);
      break;
    }
  const std::optional<Model> model = CurrentModel();
  const LimitedOffersGroupData* group = nullptr;
  if (model)
    for (const auto& [name, spots] : *model)
      if (std::ranges::find(spots, offer->Spot) != spots.end()) {
        // The first group that lists the spot decides; if the scene has no such group, later ones
        // are not tried.
        group = FindGroup(name);
        break;
      }
  if (!group) {
    Wait(offer);
    TryUpdateOffers();
    co_return;
  }
  // The name is copied because the group is looked up again after the await, during which its
  // Content may have been destroyed.
  const std::string groupName = group->Group;
  Ref<LimitedTimeOfferDynamic> source = co_await GetLtoTemplate(offer);
  group = FindGroup(groupName);
  if (!source || !group) {
    Wait(offer);
    co_return;
  }
  Node& templateNode = source->GetNode();
  const bool wasActive = templateNode.IsActiveSelf();
  // The template is switched off while it is cloned, so that the copy starts inactive and gets its
  // spot before it becomes active. Its former state is restored right after.
  templateNode.SetActive(false);
  Node& copy = Clone(templateNode, group->Content->GetNode(), {.InjectFrom = _di});
  templateNode.SetActive(wasActive);
  // Each icon goes by its spot, so that the icons of one group can be told apart.
  copy.SetName(offer->Spot);
  auto* badge = copy.GetComponent<LimitedTimeOfferDynamic>();
  badge->SetOfferSpot(offer->Spot);
  _offers.emplace_back(badge);
  _badgeOffers[badge] = offer;
  // Subscribed before the copy is activated, so that its first showing is reported too. The spot
  // is captured by value, as the offer may be gone by a later showing.
  _disposers += badge->Enabled().Subscribe([this, spot = offer->Spot](Unit) { _badgeEnabled.OnNext(spot); });
  copy.SetActive(true);
  // An earlier offer of the spot that waited is replaced as well.
  std::erase_if(_waitOffers,
                [&offer](const std::shared_ptr<Tovrik::LtoInfo>& waiting) { return waiting->Spot == offer->Spot; });
  TryUpdateOffers();
}

Task<> LimitedTimeOffersContainer::TakeArrivingOffers() {
  co_await NextFrame();
  // The exchange empties the list, so the next offer to arrive starts a new batch.
  for (const std::shared_ptr<Tovrik::LtoInfo>& offer : LastOfEachSpot(std::exchange(_arriving, {})))
    ProcessLimitedTimeOffer(offer).Forget();
}

Task<Ref<LimitedTimeOfferDynamic>> LimitedTimeOffersContainer::GetLtoTemplate(std::shared_ptr<Tovrik::LtoInfo> offer) {
  // The first provider that supports the offer is the one asked. If it supplies nothing, the
  // shared template is used and no other provider is tried.
  for (ILtoTemplateProvider* provider : _ltoTemplateProviders)
    if (provider->IsSupported(offer.get())) {
      Ref<LimitedTimeOfferDynamic> supplied = co_await provider->GetLtoTemplate();
      if (supplied) co_return supplied;
      break;
    }
  co_return _template;
}

void LimitedTimeOffersContainer::Wait(const std::shared_ptr<Tovrik::LtoInfo>& offer) {
  // An offer is listed once, however often placing it fails; a null one, left by an offer that has
  // ended, is ignored.
  if (offer && std::ranges::find(_waitOffers, offer) == _waitOffers.end()) _waitOffers.push_back(offer);
}

void LimitedTimeOffersContainer::DropBadge(LimitedTimeOfferDynamic& badge) {
  if (const auto kept = _badgeOffers.find(&badge); kept != _badgeOffers.end()) {
    Wait(kept->second);
    // The entry is keyed by address, so it must go before the node is destroyed, or a later badge
    // at the same address could find it.
    _badgeOffers.erase(kept);
  }
  badge.GetNode().Destroy();
}

bool LimitedTimeOffersContainer::TryUpdateOffers() {
  const std::optional<Model> model = CurrentModel();
  if (!model) return false;
  // The list is rebuilt in layout order: badges that find a place move back to _offers, and what
  // is left in remaining at the end has none. Dead badges are removed first, because the search
  // below dereferences each one.
  std::vector<Ref<LimitedTimeOfferDynamic>> remaining = std::exchange(_offers, {});
  std::erase_if(remaining, [](const Ref<LimitedTimeOfferDynamic>& badge) { return !badge; });
  for (const auto& [name, spots] : *model) {
    const LimitedOffersGroupData* group = FindGroup(name);
    if (!group) continue;
    // The index is the spot's place in the layout, gaps included: with spots a, b, c and badges
    // for a and c, they are given 0 and 2.
    for (size_t position = 0; position < spots.size(); ++position) {
      const auto badge = std::ranges::find_if(
          remaining, [&](const Ref<LimitedTimeOfferDynamic>& each) { return each->OfferSpot() == spots[position]; });
      if (badge == remaining.end()) continue;
      (*badge)->GetNode().SetSiblingIndex(int(position));
      _offers.push_back(*badge);
      remaining.erase(badge);
    }
    if (auto* layout = group->Content->GetNode().GetComponent<LayoutGroup>()) layout->Arrange();
  }
  for (const Ref<LimitedTimeOfferDynamic>& badge : remaining) DropBadge(*badge);
  // True means that a layout was applied, even if it placed no badge.
  return true;
}

void LimitedTimeOffersContainer::ProcessWaitingLimitedTimerOffer() {
  // The loop runs over a copy, because placing an offer can change _waitOffers.
  for (const std::shared_ptr<Tovrik::LtoInfo>& offer : LastOfEachSpot(_waitOffers))
    ProcessLimitedTimeOffer(offer).Forget();
}

void LimitedTimeOffersContainer::FeaturesUpdatedHandler() {
  // Waiting offers are tried before the reorder, so that badges made at once are sorted with the
  // others.
  ProcessWaitingLimitedTimerOffer();
  if (TryUpdateOffers()) return;
  _currentModel = "";
  // The offers of the badges wait for a layout that places them again.
  for (LimitedTimeOfferDynamic* badge : Offers()) DropBadge(*badge);
  _offers.clear();
}

}  // namespace Kelvane::Core
