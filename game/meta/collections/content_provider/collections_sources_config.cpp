/*
 * Registers the fields of the art documents under their names and looks up sets, cards, frames,
 * backs and colours in them. The main document lists the sets by id with a reference to each one's
 * own document, which is loaded at the first request and then kept. Most look-ups return a pointer
 * into the document's own lists, null when nothing matches, so the pointer must not outlive the
 * document.
 */
#include "game/meta/collections/content_provider/collections_sources_config.hpp"

#include "engine/base/log.hpp"
#include "engine/describe/custom_values.hpp"
#include "engine/describe/type.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {

// These texts are the values' names in the description, so renaming one has to go together with
// the data that uses it.
void DescribeEnum(Enum<CardParticlesColorType>& values) {
  values.Add(CardParticlesColorType::Green, "Green");
  values.Add(CardParticlesColorType::Blue, "Blue");
  values.Add(CardParticlesColorType::Orange, "Orange");
  values.Add(CardParticlesColorType::Red, "Red");
  values.Add(CardParticlesColorType::Violet, "Violet");
}

void CollectionSourceData::Describe(Type<CollectionSourceData>& type) {
  type.Field("DescriptionKey", &CollectionSourceData::DescriptionKey);
  type.Field("Icon", &CollectionSourceData::Icon);
  type.Field("Background", &CollectionSourceData::Background);
  type.Field("RewardBackground", &CollectionSourceData::RewardBackground);
  type.Field("DescriptionBackground", &CollectionSourceData::DescriptionBackground);
  type.Field("DescriptionMaterial", &CollectionSourceData::DescriptionMaterial);
  type.Field("AnchoredPosition", &CollectionSourceData::AnchoredPosition);
}

void CollectionCardSourceData::Describe(Type<CollectionCardSourceData>& type) {
  type.Field("DescriptionKey", &CollectionCardSourceData::DescriptionKey);
  type.Field("Icon", &CollectionCardSourceData::Icon);
  type.Field("Background", &CollectionCardSourceData::Background);
  type.Field("BackgroundPattern", &CollectionCardSourceData::BackgroundPattern);
  type.Field("BackgroundGlow", &CollectionCardSourceData::BackgroundGlow);
  type.Field("InitialIconScale", &CollectionCardSourceData::InitialIconScale);
  type.Field("PreviewIconScale", &CollectionCardSourceData::PreviewIconScale);
  type.Field("PreviewParticlesColor", &CollectionCardSourceData::PreviewParticlesColor);
}

void CollectionCardData::Describe(Type<CollectionCardData>& type) {
  type.Field("Id", &CollectionCardData::Id);
  type.Field("Source", &CollectionCardData::Source);
}

// The private members are registered under their names with the underscore, which are therefore
// part of the document's format.
void CollectionSource::Describe(Type<CollectionSource>& type) {
  type.Field("_data", &CollectionSource::_data);
  type.Field("_cards", &CollectionSource::_cards);
}

const CollectionCardSourceData* CollectionSource::TryGetCardSourceDataById(std::string_view cardId) const {
  const CollectionCardData* card = Utilities::FindBy(_cards, &CollectionCardData::Id, cardId);
  // Points into `_cards`: whoever keeps the result must keep this source alive as well.
  return card ? &card->Source : nullptr;
}

void LockedCollectionSourceData::Describe(Type<LockedCollectionSourceData>& type) {
  type.Field("DescriptionBackground", &LockedCollectionSourceData::DescriptionBackground);
  type.Field("DescriptionMaterial", &LockedCollectionSourceData::DescriptionMaterial);
}

void FrameData::Describe(Type<FrameData>& type) {
  type.Field("Quality", &FrameData::Quality);
  type.Field("Frame", &FrameData::Frame);
  type.Field("LockedFrame", &FrameData::LockedFrame);
}

void CollectionCardFrameData::Describe(Type<CollectionCardFrameData>& type) {
  type.Field("_datas", &CollectionCardFrameData::_datas);
}

// `Kelvane::Type` is spelled out because the struct has a field called `Type`, which would hide
// the template in this parameter list.
void CardParticlesColorData::Describe(Kelvane::Type<CardParticlesColorData>& type) {
  type.Field("Type", &CardParticlesColorData::Type);
  type.Field("Color", &CardParticlesColorData::Color);
}

void BackData::Describe(Type<BackData>& type) {
  type.Field("Quality", &BackData::Quality);
  type.Field("Back", &BackData::Back);
}

void CollectionCardBackData::Describe(Type<CollectionCardBackData>& type) {
  type.Field("Backs", &CollectionCardBackData::Backs);
}

const Utilities::AssetReference* CollectionCardBackData::GetBack(CardQualityType quality) const {
  const BackData* back = Utilities::FindBy(Backs, &BackData::Quality, quality);
  return back ? &back->Back : nullptr;
}

// Inside this class `CollectionSourceData` means the nested entry with id, label and reference,
// not the set's look of the same name in the namespace. The same goes for the methods below.
void CollectionsSourcesConfig::CollectionSourceData::Describe(Type<CollectionSourceData>& type) {
  type.Field("Id", &CollectionSourceData::Id);
  type.Field("GroupLabel", &CollectionSourceData::GroupLabel);
  type.Field("Source", &CollectionSourceData::Source);
}

// `_loaded` and `_tried` are left out on purpose of the description: they are filled while running
// and are no part of the document.
void CollectionsSourcesConfig::Describe(Type<CollectionsSourcesConfig>& type) {
  type.Field("_sources", &CollectionsSourcesConfig::_sources);
  type.Field("_lockedCollectionData", &CollectionsSourcesConfig::_lockedCollectionData);
  type.Field("_frames", &CollectionsSourcesConfig::_frames);
  type.Field("_previewParticlesColors", &CollectionsSourcesConfig::_previewParticlesColors);
}

const std::string* CollectionsSourcesConfig::GetGroupLabelById(std::string_view id) const {
  const CollectionSourceData* entry = Utilities::FindBy(_sources, &CollectionSourceData::Id, id);
  // Null means that there is no such entry; an entry with an empty label gives a pointer to an
  // empty string, so callers have to test for both.
  return entry ? &entry->GroupLabel : nullptr;
}

bool CollectionsSourcesConfig::TryGetSourceDataById(std::string_view id,
                                                    std::shared_ptr<const CollectionSource>& source) const {
  const int index = Utilities::FindIndex(_sources, [id](const CollectionSourceData& entry) { return entry.Id == id; });
  // Cleared before the first return, so a caller never goes on with an older document after a
  // failure.
  source = nullptr;
  if (index < 0) return false;
  // The two tables run parallel to `_sources` and are sized at the first request that finds an
  // entry. With three sets they become three nulls and three falses.
  if (_loaded.size() != _sources.size()) {
    _loaded.assign(_sources.size(), nullptr);
    _tried.assign(_sources.size(), false);
  }
  if (!_tried[index]) {
    // Set before the load, so that a load that throws is not tried again and its error is logged a
    // single time. For the second of three sets `_tried` becomes false, true, false, and later
    // requests go straight to `_loaded[1]`.
    _tried[index] = true;
    const Utilities::AssetReference& reference = _sources[index].Source;
    try {
      // An empty reference leaves the slot null without a log line; the request then fails like
      // one whose load threw.
      if (!reference.IsEmpty()) _loaded[index] = reference.Load<CollectionSource>();
    } catch (const std::exception& error) {
      Log::Error(fmt::format("[Collections] set {}: {}", _sources[index].Id, error.what()));
    }
  }
  source = _loaded[index];
  return source != nullptr;
}

const FrameData* CollectionsSourcesConfig::GetCardFrame(CardQualityType quality) const {
  // Null when the document lists no frame of the quality, so the caller has to check.
  return Utilities::FindBy(_frames._datas, &FrameData::Quality, quality);
}

Color CollectionsSourcesConfig::GetCardPreviewParticlesColor(CardParticlesColorType type) const {
  const CardParticlesColorData* found = Utilities::FindBy(_previewParticlesColors, &CardParticlesColorData::Type, type);
  // Returned by value with a fallback, so callers need no check here, unlike with the frames.
  return found ? found->Color : Color{1, 1, 1, 1};
}

}  // namespace Kelvane::Zovavod
